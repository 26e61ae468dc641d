// The seventeen components in the dialog's order, top to bottom, with the
// dialog's labels. `id` is the formula as mncalc names it (C6plus for the
// higher hydrocarbons CxHy); `slot` is the position in the library's
// composition, counted from 1.
export const COMPONENTS = [
  { id: "CO2", slot: 15, name: "Carbon dioxide", label: "CO2........Carbon dioxide.........[%]" },
  { id: "N2", slot: 14, name: "Nitrogen", label: "N2..........Nitrogen...................[%]" },
  { id: "O2", slot: 16, name: "Oxygen", label: "O2..........Oxygen....................[%]" },
  { id: "H2", slot: 7, name: "Hydrogen", label: "H2...........Hydrogen................[%]" },
  { id: "CO", slot: 1, name: "Carbon momoxide", label: "CO...........Carbon momoxide...[%]" },
  { id: "CH4", slot: 11, name: "Methane", label: "CH4.........Methane................[%]" },
  { id: "C2H4", slot: 4, name: "Ethylene", label: "C2H4.......Ethylene.................[%]" },
  { id: "C2H6", slot: 9, name: "Ethane", label: "C2H6.......Ethane...................[%]" },
  { id: "C3H6", slot: 5, name: "Propylene", label: "C3H6.......Propylene...............[%]" },
  { id: "C3H8", slot: 8, name: "Propane", label: "C3H8.......Propane.................[%]" },
  { id: "C4H6", slot: 2, name: "Butadiene", label: "C4H6.......Butadiene..............[%]" },
  { id: "C4H8", slot: 3, name: "Butene", label: "C4H8.......Butene...................[%]" },
  { id: "C4H10", slot: 10, name: "Butane", label: "C4H10.....Butane...................[%]" },
  { id: "C5H12", slot: 13, name: "Pentane", label: "C5H12....Pentane..................[%]" },
  { id: "C6plus", slot: 12, name: "Hexanes+", label: "C6+.........Hexanes+...............[%]" },
  { id: "H2S", slot: 6, name: "Hydrogen sulphide", label: "H2S........Hydrogen sulphide..[%]" },
  { id: "H2O", slot: 17, name: "Water vapour", label: "H2O........Water vapour.........[%]" },
];

// The formula of a component as people write it ("C6+" for C6plus).
export function formulaOf(component) {
  return component.label.slice(0, component.label.indexOf("."));
}

// 17 figures in slot order from figures by component id.
export function slotOrder(figuresById) {
  const figures = new Array(17).fill(0);
  for (const component of COMPONENTS) {
    figures[component.slot - 1] = figuresById[component.id] ?? 0;
  }
  return figures;
}
