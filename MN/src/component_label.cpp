/*
 * Draws the component labels of the input block with their name and unit columns aligned across
 * rows. The constructor splits a text into formula, leader, name, leader and "[%]" with a regular
 * expression. line_up must then run over the whole set: it measures the widest formula-plus-leader
 * and name-plus-leader and stores the two shared columns in each label. paintEvent draws each part
 * at those columns and spreads the original dots evenly across each gap. A label whose text does
 * not match, or that has not been lined up, paints as an ordinary QLabel.
 */
#include "component_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace mn {
namespace {

// A run of dots from `from` to `to`, spread evenly, each on a whole pixel.
void draw_leader(QPainter& painter, const QString& dots, qreal from, qreal to, qreal baseline) {
    // The dots keep their count and only their spacing changes. For example, four dots from 20 to
    // 60 give a pitch of 10 and dots at 20, 30, 40 and 50.
    const qreal pitch = (to - from) / static_cast<qreal>(dots.size());
    for (qsizetype dot = 0; dot < dots.size(); ++dot) {
        painter.drawText(QPointF(std::round(from + static_cast<qreal>(dot) * pitch), baseline),
                         QStringLiteral("."));
    }
}

} // namespace

ComponentLabel::ComponentLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // A name containing a dot, or a text without the trailing "[%]", does not match, and parts_
    // stays empty.
    static const QRegularExpression shape(QStringLiteral(R"(^([^.]+)(\.+)([^.]+)(\.+)(\[%\])$)"));
    const QRegularExpressionMatch match = shape.match(text);
    if (match.hasMatch()) {
        parts_ = Parts{match.captured(1), match.captured(2), match.captured(3), match.captured(4),
                       match.captured(5)};
    }
}

void ComponentLabel::line_up(std::span<ComponentLabel* const> labels) {
    qreal name_column = 0;
    for (const ComponentLabel* label : labels) {
        if (label->parts_) {
            const QFontMetricsF metrics(label->font());
            // The widest label's own dots set the column, so its leader keeps its natural spacing
            // while the shorter ones are stretched.
            name_column =
                std::max(name_column, metrics.horizontalAdvance(label->parts_->formula +
                                                                label->parts_->first_leader));
        }
    }
    qreal unit_column = 0;
    for (const ComponentLabel* label : labels) {
        if (label->parts_) {
            const QFontMetricsF metrics(label->font());
            // This must run after the first loop, because the unit column is measured from the
            // finished name column.
            unit_column = std::max(
                unit_column, name_column + metrics.horizontalAdvance(label->parts_->name +
                                                                     label->parts_->second_leader));
        }
    }
    for (ComponentLabel* label : labels) {
        // Rounded so that the columns fall on whole pixels in every row.
        label->name_column_ = std::round(name_column);
        label->unit_column_ = std::round(unit_column);
        label->update();
    }
}

void ComponentLabel::paintEvent(QPaintEvent* event) {
    // A unit column of zero means line_up has not yet given this label its columns.
    if (!parts_ || unit_column_ <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const qreal baseline = area.top() + metrics.ascent();
    const qreal left = area.left();
    painter.drawText(QPointF(left, baseline), parts_->formula);
    draw_leader(painter, parts_->first_leader, left + metrics.horizontalAdvance(parts_->formula),
                left + name_column_, baseline);
    painter.drawText(QPointF(left + name_column_, baseline), parts_->name);
    draw_leader(painter, parts_->second_leader,
                left + name_column_ + metrics.horizontalAdvance(parts_->name), left + unit_column_,
                baseline);
    painter.drawText(QPointF(left + unit_column_, baseline), parts_->unit_mark);
}

} // namespace mn
