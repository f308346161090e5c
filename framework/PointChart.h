// A chart of values in their order: each value a point, some marked apart, and a line through
// other values, drawn on QPainter over a fixed value axis.
#pragma once

#include "framework/widgets/Controls.h"

#include <QPointF>
#include <QWidget>

class PointChart final : public QWidget
{
    Q_OBJECT

public:
    // The values shown, with a grid line and its label at every step from low to high.
    struct Axis
    {
        double low = 0;
        double high = 0;
        double step = 0;
    };
    // What the legend calls the points, the marked points and the line.
    struct Legend
    {
        QString points;
        QString marked;
        QString line;
    };

    static inline const QColor PointColour{0, 84, 166};
    static inline const QColor MarkedColour{224, 110, 0};
    static inline const QColor LineColour{0, 140, 70};

    PointChart(QWidget* parent, const QString& name, const Place& place, const Axis& axis, Legend legend,
               const Style& style);

    // The values in order, whether each is marked apart, and the line's points: each a value's
    // place in the order and a value.
    void setValues(QList<double> values, QList<bool> marked, QList<QPointF> line);
    const QList<double>& values() const { return values_; }
    const QList<bool>& marked() const { return marked_; }
    const QList<QPointF>& line() const { return line_; }

    // Where a value's place and a value are drawn, in the widget: the centre of a point's mark.
    QPointF positionOf(double place, double value) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;
    void paintAxis(QPainter& painter) const;
    void paintValues(QPainter& painter) const;
    void paintLegend(QPainter& painter) const;

    Axis axis_;
    Legend legend_;
    QList<double> values_;
    QList<bool> marked_;
    QList<QPointF> line_;
};
