// The seventeen components in the dialog's order, top to bottom, with the
// dialog's labels, as the library lists them: { slot (1 to 17), formula
// ("C6+" for the higher hydrocarbons CxHy), name, label, id }. `id` names the
// component's fields in the page and in its address ("C6plus": a "+" is no
// character for an element id or a link). Empty when the engine could not
// be loaded (the page says so).
import { sharedEngine } from "./shared-engine.js";

export const COMPONENTS = await sharedEngine.then(
  (engine) => engine.componentLabels().map((component) => ({
    ...component,
    id: component.formula.replace("+", "plus"),
  })),
  () => []);

// The formula of a component as people write it ("C6+" for CxHy).
export function formulaOf(component) {
  return component.formula;
}

// 17 figures in slot order from figures by component id.
export function slotOrder(figuresById) {
  const figures = new Array(17).fill(0);
  for (const component of COMPONENTS) {
    figures[component.slot - 1] = figuresById[component.id] ?? 0;
  }
  return figures;
}
