// The group boxes "Input" and "Output".
#pragma once

#include <QGroupBox>

namespace mn {

// A group box with an etched frame whose title sits on the frame's top line,
// in a gap of the line, as native dialogs draw it.
class TitledFrame : public QGroupBox {
  public:
    TitledFrame(const QString& title, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mn
