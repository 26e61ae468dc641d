/*
 * Paints a group box by hand. It draws an etched rectangle whose top edge is lowered half a text
 * line, fills the title's area with the window colour to cut a gap in that line, then draws the
 * title there in the enabled or disabled text colour.
 */
#include "titled_frame.h"

#include <QPainter>
#include <qdrawutil.h>

namespace mn {

TitledFrame::TitledFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TitledFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the middle of the title.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);

    const int gap = 2;
    // The title starts one average character width plus two pixels from the left, with a two-pixel
    // gap of plain ground on each side of the text.
    const QRect title_area(metrics.averageCharWidth() + 2, 0,
                           metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    painter.fillRect(title_area, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // TextShowMnemonic underlines the letter after '&' instead of printing the ampersand.
    painter.drawText(title_area, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

} // namespace mn
