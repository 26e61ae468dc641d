// The component labels of the input block, "CO2........Carbon dioxide.........[%]":
// a formula, a dot leader, a name, a second leader and the unit mark.
#pragma once

#include <QLabel>

#include <optional>
#include <span>

namespace mn {

// Drawn with its two leaders measured out, so that in every row the name
// starts in one column and the unit mark "[%]" stands in one column. The
// text is kept as it is, dots included; only the spacing of the dots is
// stretched. A text of another shape is drawn as a plain label.
class ComponentLabel : public QLabel {
  public:
    ComponentLabel(const QString& text, QWidget* parent);

    // Gives the labels the columns of the widest of them.
    static void line_up(std::span<ComponentLabel* const> labels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Parts {
        QString formula, first_leader, name, second_leader, unit_mark;
    };

    std::optional<Parts> parts_;
    qreal name_column_ = 0;
    qreal unit_column_ = 0;
};

} // namespace mn
