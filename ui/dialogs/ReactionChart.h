// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/HistoryStats.h"
#include "ui/Zoom.h"

#include <QWidget>

namespace zuppix::ui {

// A chart of the reaction history drawn on the game's black: the histogram of
// reaction times with the median and the 90th percentile marked, or the
// median of each game (or day) in order, so progress shows. Every length is
// worked out at the zoom in force, so lines and bars stay crisp.
class ReactionChart : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    enum class Kind { Histogram, Progress };

    ReactionChart(QWidget *parent, const QRect &geometry, Kind kind);

    void setStats(const HistoryStats &stats, bool byDay);
    void setZoom(qreal zoom) override;
    // What a screen reader says the chart shows.
    QString Describe() const;
    // Each text the last paint wrote and the room it took: no caption may run
    // into another or off the chart, in any language.
    const QList<std::pair<QRect, QString>> &writtenTexts() const { return m_written; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The value at the top of the vertical axis.
    int Top() const;
    void PaintHistogram(QPainter &painter, const QRect &plot, int top);
    void PaintProgress(QPainter &painter, const QRect &plot, int top);
    void PaintFrame(QPainter &painter, const QRect &plot, int top, const QString &unit);
    void Write(QPainter &painter, const QRect &box, int flags, const QString &text);

    Kind m_kind;
    std::array<int, HistoryStats::BinCount> m_bins {};
    int m_median = -1;
    int m_p90 = -1;
    QList<HistoryStats::Point> m_points;
    bool m_byDay = false;
    QList<std::pair<QRect, QString>> m_written;
};

} // namespace zuppix::ui
