// A chart of values in their order: each value a point, some marked apart, and a line through
// other values, drawn on QPainter over a fixed value axis.
#include "framework/widgets/PointChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace {

// Room for the axis labels on the left and the legend below.
constexpr double LabelWidth = 30;
constexpr double LegendHeight = 22;
constexpr double Margin = 8;
constexpr double MarkRadius = 3.5;

void paintPoint(QPainter& painter, QPointF centre, bool marked)
{
    painter.setPen(Qt::NoPen);
    if (!marked) {
        painter.setBrush(PointChart::PointColour);
        painter.drawEllipse(centre, MarkRadius, MarkRadius);
        return;
    }
    // A diamond, told apart from the round points by its shape as well as its colour.
    painter.setBrush(PointChart::MarkedColour);
    const double r = MarkRadius + 1;
    painter.drawPolygon(
        QPolygonF{centre + QPointF(0, -r), centre + QPointF(r, 0), centre + QPointF(0, r), centre + QPointF(-r, 0)});
}

} // namespace

PointChart::PointChart(QWidget* parent, const QString& name, const Place& place, const Axis& axis, Legend legend,
                       const Style& style)
    : QWidget(parent), axis_(axis), legend_(std::move(legend))
{
    applyTable(this, name, place, style);
    // Reached with Tab, so that a screen reader reads out its description.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PointChart::setValues(QList<double> values, QList<bool> marked, QList<QPointF> line)
{
    Q_ASSERT(values.size() == marked.size());
    values_ = std::move(values);
    marked_ = std::move(marked);
    line_ = std::move(line);
    update();
}

QRectF PointChart::plotArea() const
{
    return QRectF(LabelWidth, Margin, width() - LabelWidth - Margin, height() - Margin - LegendHeight);
}

// Each value takes an equal share of the width, its point in the middle of it.
QPointF PointChart::positionOf(double place, double value) const
{
    const QRectF area = plotArea();
    const double count = double(std::max<qsizetype>(values_.size(), 1));
    return {area.left() + (place + 0.5) * area.width() / count,
            area.bottom() - (value - axis_.low) * area.height() / (axis_.high - axis_.low)};
}

void PointChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxis(painter);
    paintValues(painter);
    paintLegend(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PointChart::paintAxis(QPainter& painter) const
{
    const QRectF area = plotArea();
    QFont labels = font();
    labels.setPixelSize(10);
    labels.setBold(false);
    painter.setFont(labels);
    for (double value = axis_.low; value <= axis_.high; value += axis_.step) {
        const double y = positionOf(0, value).y();
        painter.setPen(value == 0 ? palette().color(QPalette::Text) : palette().color(QPalette::Mid));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(0, y - 8, LabelWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
}

void PointChart::paintValues(QPainter& painter) const
{
    if (line_.size() > 1) {
        QPainterPath path(positionOf(line_.first().x(), line_.first().y()));
        for (const QPointF& point : line_)
            path.lineTo(positionOf(point.x(), point.y()));
        painter.setPen(QPen(LineColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    for (qsizetype i = 0; i < values_.size(); ++i)
        paintPoint(painter, positionOf(double(i), values_[i]), marked_[i]);
}

void PointChart::paintLegend(QPainter& painter) const
{
    const double y = height() - LegendHeight / 2;
    const double third = (width() - LabelWidth) / 3;
    const auto entry = [&](double left, const QString& text) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(left + 12, y - 8, third - 14, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    paintPoint(painter, QPointF(LabelWidth + 4, y), false);
    entry(LabelWidth, legend_.points);
    paintPoint(painter, QPointF(LabelWidth + third + 4, y), true);
    entry(LabelWidth + third, legend_.marked);
    painter.setPen(QPen(LineColour, 2));
    painter.drawLine(QPointF(LabelWidth + 2 * third - 2, y), QPointF(LabelWidth + 2 * third + 8, y));
    entry(LabelWidth + 2 * third, legend_.line);
}
