/*
 * Draws the program's pictures with QPainter instead of loading images. One helper paints a flame
 * inside any rectangle, with every point given as a fraction of that rectangle. Another paints a
 * shaded atom ball with its symbol. BannerPicture paints its words in bold, shrunk until they fit.
 * LogoPicture paints a sky gradient, the flame over a burner bar, and a methane molecule, then
 * lets QFrame draw the sunken frame last. flame_picture renders the flame alone onto a transparent
 * square, and flame_icon gathers three such squares into one icon.
 */
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace mn {
namespace {

// A flame inside `box`: an outer blue tongue and an inner pale core.
void paint_flame(QPainter& painter, const QRectF& box) {
    // Maps fractions of the box to points: (0, 0) is the top left and (1, 1) the bottom right. For
    // a 100 by 200 box at (10, 20), at(0.5, 1.0) is (60, 220).
    const auto at = [&box](double fx, double fy) {
        return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
    };
    // The outline starts and ends at the bottom centre and is closed by four cubic segments. Its
    // tip at (0.55, 0.00) touches the top of the box.
    QPainterPath outer;
    outer.moveTo(at(0.50, 1.00));
    outer.cubicTo(at(0.05, 0.98), at(0.02, 0.55), at(0.30, 0.35));
    outer.cubicTo(at(0.38, 0.52), at(0.42, 0.40), at(0.55, 0.00));
    outer.cubicTo(at(0.70, 0.30), at(1.02, 0.50), at(0.92, 0.78));
    outer.cubicTo(at(0.86, 0.95), at(0.70, 1.00), at(0.50, 1.00));
    // The gradient runs from the top of the box to its bottom: light blue at the tip, darkest at
    // the base.
    QLinearGradient blue(at(0.5, 0.0), at(0.5, 1.0));
    blue.setColorAt(0.0, QColor(120, 170, 255));
    blue.setColorAt(0.6, QColor(30, 80, 220));
    blue.setColorAt(1.0, QColor(10, 30, 140));
    // The outline width grows with the box, never below one pixel: a 120-pixel-wide box gets a
    // 2-pixel pen.
    painter.setPen(QPen(QColor(10, 30, 120), qMax(1.0, box.width() / 60.0)));
    painter.setBrush(blue);
    painter.drawPath(outer);

    // The pale core lies inside the outer tongue. It is drawn after it without an outline, so it
    // covers the blue.
    QPainterPath core;
    core.moveTo(at(0.52, 0.97));
    core.cubicTo(at(0.30, 0.95), at(0.28, 0.72), at(0.42, 0.55));
    core.cubicTo(at(0.48, 0.65), at(0.55, 0.50), at(0.58, 0.38));
    core.cubicTo(at(0.70, 0.58), at(0.80, 0.72), at(0.74, 0.86));
    core.cubicTo(at(0.70, 0.95), at(0.62, 0.97), at(0.52, 0.97));
    QLinearGradient pale(at(0.5, 0.4), at(0.5, 1.0));
    pale.setColorAt(0.0, QColor(220, 240, 255));
    pale.setColorAt(1.0, QColor(150, 220, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pale);
    painter.drawPath(core);
}

// One atom: a shaded ball with its symbol.
void paint_atom(QPainter& painter, const QPointF& centre, double radius, const QColor& colour,
                const QString& symbol) {
    // Offsetting the gradient centre a third of the radius up and left puts the highlight there.
    // The radius of 1.3 times the ball's keeps the whole ball within the gradient.
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    shade.setColorAt(0.0, colour.lighter(170));
    shade.setColorAt(1.0, colour.darker(130));
    painter.setPen(QPen(colour.darker(200), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
    QFont font = painter.font();
    font.setBold(true);
    // The symbol's height follows the ball, with at least 6 pixels: a radius of 10 gives 11
    // pixels.
    font.setPixelSize(qMax(6, static_cast<int>(radius * 1.1)));
    painter.setFont(font);
    // Light balls get dark text and dark balls white text. The hydrogen grey (235) gets dark text,
    // the carbon grey (about 60) gets white.
    painter.setPen(colour.lightness() > 128 ? QColor(40, 40, 40) : Qt::white);
    // The text box is the square around the ball, so AlignCenter puts the symbol on the ball's
    // centre.
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     Qt::AlignCenter, symbol);
}

} // namespace

BannerPicture::BannerPicture(const QString& words, QWidget* parent)
    : QWidget(parent), words_(words) {}

void BannerPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in half a pixel on each side, so the one-pixel outline falls wholly inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(QColor(212, 212, 212));
    painter.drawRect(area);

    QFont font = painter.font();
    font.setBold(true);
    // Starts at three fifths of the height, at least 8 pixels: a 40-pixel-high banner starts at
    // 24.
    font.setPixelSize(qMax(8, height() * 3 / 5));
    // Shrink until the words fit with a margin.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(words_) > width() * 0.94) {
        // The shrinking stops at 8 pixels even if the words are still wider than the margin
        // allows.
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    // A white copy offset one pixel down and right is drawn first, then the dark blue text over
    // it, which leaves a light edge below and to the right.
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, words_);
    painter.setPen(QColor(0, 0, 96));
    painter.drawText(rect(), Qt::AlignCenter, words_);
}

LogoPicture::LogoPicture(QWidget* parent) : QFrame(parent) {
    // The frame itself is painted by QFrame::paintEvent at the end of paintEvent, over the
    // picture.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void LogoPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // contentsRect excludes the frame's line, so the sky and figures never cover the frame.
    const QRectF inside = contentsRect();
    QLinearGradient sky(inside.topLeft(), inside.bottomLeft());
    sky.setColorAt(0.0, QColor(250, 252, 255));
    sky.setColorAt(1.0, QColor(205, 222, 245));
    painter.fillRect(inside, sky);

    const double w = inside.width();
    const double h = inside.height();
    // The burner and its flame on the left.
    const QRectF flame(inside.left() + 0.08 * w, inside.top() + 0.10 * h, 0.24 * w, 0.66 * h);
    paint_flame(painter, flame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 100));
    // The burner bar sits just below the flame box and is slightly wider than it: 0.06 to 0.34 of
    // the width against 0.08 to 0.32.
    painter.drawRoundedRect(
        QRectF(inside.left() + 0.06 * w, inside.top() + 0.78 * h, 0.28 * w, 0.08 * h), 2, 2);

    // CH4 on the right: four hydrogens around a carbon.
    const QPointF carbon(inside.left() + 0.66 * w, inside.top() + 0.47 * h);
    // The atom radius follows the height; the hydrogens get three quarters of it.
    const double r = 0.11 * h;
    const QPointF hydrogens[4] = {
        carbon + QPointF(-0.17 * w, -0.24 * h), carbon + QPointF(0.17 * w, -0.22 * h),
        carbon + QPointF(-0.13 * w, 0.30 * h), carbon + QPointF(0.20 * w, 0.26 * h)};
    // The bonds are drawn before any atom, so the balls cover the line ends and each bond seems to
    // start at an atom's edge.
    painter.setPen(QPen(QColor(80, 80, 80), qMax(1.5, h / 40.0)));
    for (const QPointF& hydrogen : hydrogens) {
        painter.drawLine(carbon, hydrogen);
    }
    for (const QPointF& hydrogen : hydrogens) {
        paint_atom(painter, hydrogen, r * 0.75, QColor(235, 235, 235), QStringLiteral("H"));
    }
    // The carbon is drawn last, so it lies over the inner ends of all four bonds and any hydrogen
    // it touches.
    paint_atom(painter, carbon, r, QColor(60, 60, 70), QStringLiteral("C"));

    // The painter must end before QFrame::paintEvent, which opens its own painter on this widget;
    // a device takes only one active painter at a time.
    painter.end();
    QFrame::paintEvent(event); // the sunken frame on top
}

QPixmap flame_picture(int size) {
    QPixmap pixmap(size, size);
    // The fill is transparent, so only the flame has ink and the icon shows on any ground.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The flame box is 70% of the width, centred with 15% on each side, and 92% of the height, 4%
    // from the top. For size 32 it is 22.4 by 29.44 pixels at (4.8, 1.28).
    paint_flame(painter, QRectF(size * 0.15, size * 0.04, size * 0.7, size * 0.92));
    // Painting is finished before the pixmap is handed out.
    painter.end();
    return pixmap;
}

QIcon flame_icon() {
    QIcon icon;
    // Three sizes are rendered separately, so QIcon can pick the closest one for each place
    // instead of scaling one picture.
    for (int size : {16, 32, 48}) {
        icon.addPixmap(flame_picture(size));
    }
    return icon;
}

} // namespace mn
