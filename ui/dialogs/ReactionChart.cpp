// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/ReactionChart.h"

#include "ui/Look.h"
#include "ui/Palette.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace zuppix::ui {

namespace {

using namespace Colors;

constexpr Bgr AxisColor = Grey;
constexpr Bgr BarColor = LevelColor(4);
constexpr Bgr MedianColor = Yellow;
constexpr Bgr TailColor = Red;
constexpr Bgr LineColor = LevelColor(10);

// A round top for the axis: 1, 2 or 5 times a power of ten, at least value.
int NiceCeiling(int value)
{
    // Tries 1, 2, 5, then 10, 20, 50, and so on: 37 gives 50, 120 gives 200, and 1 or less gives
    // 1.
    int step = 1;
    while (true) {
        for (const int m : {1, 2, 5})
            if (m * step >= value)
                return m * step;
        step *= 10;
    }
}

QString Ms(int ms)
{
    // Formatted with the locale's grouping, such as "1,250 ms" in English.
    return ReactionChart::tr("%1 ms").arg(QLocale().toString(ms));
}

} // namespace

ReactionChart::ReactionChart(QWidget *parent, const QRect &geometry, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
{
    setGeometry(geometry);
    setFont(Font(Face::SansSerif, 8.25, false));
    // Opaque because paintEvent fills the whole rectangle black before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // a screen reader reaches the figures from the keyboard
    setAccessibleName(kind == Kind::Histogram ? tr("Reaction times") : tr("Progress"));
}

void ReactionChart::setZoom(qreal zoom)
{
    // Repainted because pen widths and dot radii follow the zoom.
    Zoomable::setZoom(zoom);
    update();
}

void ReactionChart::setStats(const HistoryStats &stats, bool byDay)
{
    m_bins = stats.histogram;
    m_median = stats.allTime.median;
    m_p90 = stats.allTime.p90;
    m_points = byDay ? stats.byDay : stats.byGame;
    m_byDay = byDay;
    // Rebuilt with every new set of statistics, so the screen reader's text matches what is drawn.
    setAccessibleDescription(Describe());
    update();
}

QString ReactionChart::Describe() const
{
    const QLocale locale;
    if (m_kind == Kind::Histogram) {
        // A negative median means no reactions were recorded; the bins are not read.
        if (m_median < 0)
            return tr("No reactions recorded.");
        QStringList bins;
        for (int i = 0; i < HistoryStats::BinCount; ++i) {
            // Empty bins are left out; bin i covers i·BinMs up to one ms short of the next bin,
            // and the last bin is open-ended.
            if (m_bins[size_t(i)] == 0)
                continue;
            const int from = i * HistoryStats::BinMs;
            bins.append(i == HistoryStats::BinCount - 1
                            ? tr("%1 ms or slower: %2").arg(locale.toString(from), locale.toString(m_bins[size_t(i)]))
                            : tr("%1 to %2 ms: %3")
                                  .arg(locale.toString(from), locale.toString(from + HistoryStats::BinMs - 1),
                                       locale.toString(m_bins[size_t(i)])));
        }
        return tr("Median %1, 90th percentile %2. %3.").arg(Ms(m_median), Ms(m_p90), bins.join(QStringLiteral("; ")));
    }
    if (m_points.isEmpty())
        return tr("No games recorded.");
    QStringList points;
    for (const HistoryStats::Point &p : m_points) {
        // Points without a median are left out of the text, as they are from the line.
        if (p.median >= 0)
            points.append(QStringLiteral("%1: %2").arg(locale.toString(p.day, QLocale::ShortFormat), Ms(p.median)));
    }
    return (m_byDay ? tr("Median reaction of each day, oldest first: %1.")
                    : tr("Median reaction of each game, oldest first: %1."))
        .arg(points.join(QStringLiteral("; ")));
}

int ReactionChart::Top() const
{
    // Starting at 1 keeps Top() positive, so the divisions by top in painting are defined: with
    // all bins empty, top is 1.
    int most = 1;
    if (m_kind == Kind::Histogram) {
        most = std::max(most, *std::max_element(m_bins.begin(), m_bins.end()));
    } else {
        for (const HistoryStats::Point &p : m_points)
            most = std::max(most, p.median);
    }
    return NiceCeiling(most);
}

void ReactionChart::paintEvent(QPaintEvent *)
{
    // Each paint refills the list of text boxes drawn, so it describes only the current picture.
    m_written.clear();
    QPainter painter(this);
    painter.fillRect(rect(), Color(Black));
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const int top = Top();
    // Room for the axis numbers on the left and below, and for the captions above.
    const int left = metrics.horizontalAdvance(QLocale().toString(top)) + line / 2;
    // Two lines above for the captions, one on the right, and two below for the axis labels.
    const QRect plot = rect().adjusted(left, line * 2, -line, -line * 2);
    // When the widget is too small for a plot, only the black background shows.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    if (m_kind == Kind::Histogram)
        PaintHistogram(painter, plot, top);
    else
        PaintProgress(painter, plot, top);
}

void ReactionChart::PaintFrame(QPainter &painter, const QRect &plot, int top, const QString &unit)
{
    const int pen = ZoomedWidth(1, zoom());
    painter.setPen(QPen(Color(AxisColor), pen));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(Color(LightGrey));
    const QFontMetrics metrics(font());
    // Ends a quarter line left of the axis and is centred on the plot's top; moved down by the
    // plot height, it labels 0.
    const QRect topLabel(0, plot.top() - metrics.height() / 2, plot.left() - metrics.height() / 4, metrics.height());
    Write(painter, topLabel, Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(top));
    Write(painter, topLabel.translated(0, plot.height()), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    Write(painter, QRect(0, 0, width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop, unit);
}

void ReactionChart::Write(QPainter &painter, const QRect &box, int flags, const QString &text)
{
    QRect written;
    // drawText reports the box the text actually took, and that box is what gets recorded.
    painter.drawText(box, flags, text, &written);
    m_written.append({written, text});
}

void ReactionChart::PaintHistogram(QPainter &painter, const QRect &plot, int top)
{
    PaintFrame(painter, plot, top, tr("Reactions"));

    // Whole-pixel edges shared by neighbouring bars: crisp at every zoom.
    const auto x = [&](int ms) {
        // Times past the whole span are held at the right edge, so a late 90th percentile is drawn
        // at the end.
        const int span = HistoryStats::BinMs * HistoryStats::BinCount;
        // Maps ms linearly from just right of the axis across width-1 pixels, with qint64 against
        // overflow: for a 2000 ms span, left 40 and width 401, 500 ms lands at 41 + 500·400/2000 =
        // 141.
        return plot.left() + 1 + int(qint64(std::min(ms, span)) * (plot.width() - 1) / span);
    };
    const int gap = std::max(1, ZoomedWidth(1, zoom()));
    for (int i = 0; i < HistoryStats::BinCount; ++i) {
        const int count = m_bins[size_t(i)];
        if (count == 0)
            continue;
        const int left = x(i * HistoryStats::BinMs);
        // Each bar ends one gap before the next bar's left edge, so neighbouring bars share
        // whole-pixel boundaries.
        const int right = x((i + 1) * HistoryStats::BinMs) - gap;
        // A count equal to top fills the plot height; any count above zero is drawn at least 1
        // pixel high.
        const int height = int(qint64(count) * plot.height() / top);
        painter.fillRect(
            QRect(QPoint(left, plot.bottom() - std::max(height, 1)), QPoint(std::max(left, right), plot.bottom() - 1)),
            Color(BarColor));
    }

    const QFontMetrics metrics(font());
    painter.setPen(Color(LightGrey));
    // Labels go every 500 ms; the "+" end label appears only when the span is a multiple of 500.
    for (int ms = 0; ms <= HistoryStats::BinMs * HistoryStats::BinCount; ms += 500) {
        const QString text = ms == HistoryStats::BinMs * HistoryStats::BinCount
            ? tr("%1+ ms").arg(QLocale().toString(ms))
            : QLocale().toString(ms);
        const int w = metrics.horizontalAdvance(text);
        Write(
            painter,
            QRect(std::clamp(x(ms) - w / 2, 0, width() - w), plot.bottom() + metrics.height() / 4, w, metrics.height()),
            Qt::AlignCenter, text);
    }

    // The marks, captioned in their colours at the top right, one line each.
    const int pen = ZoomedWidth(2, zoom());
    int row = 0;
    // A mark with a negative time is skipped without using a row, so the 90th percentile then
    // takes the top row.
    for (const auto &[ms, color, name] :
         {std::tuple {m_median, MedianColor, tr("median")}, std::tuple {m_p90, TailColor, tr("90th percentile")}}) {
        if (ms < 0)
            continue;
        const int at = x(ms);
        painter.setPen(QPen(Color(color), pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(at, plot.top(), at, plot.bottom() - 1);
        Write(painter, QRect(0, row * metrics.height(), width(), metrics.height()), Qt::AlignRight | Qt::AlignTop,
              QStringLiteral("%1 %2").arg(name, Ms(ms)));
        ++row;
    }
}

void ReactionChart::PaintProgress(QPainter &painter, const QRect &plot, int top)
{
    PaintFrame(painter, plot, top, m_byDay ? tr("Median per day (ms)") : tr("Median per game (ms)"));

    QList<QPoint> dots;
    const qsizetype n = m_points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const HistoryStats::Point &p = m_points[i];
        if (p.median < 0)
            continue;
        // A single point is centred; otherwise points spread evenly from left+1 across width-2,
        // and skipped points still keep their slots.
        const int px = n == 1 ? plot.center().x() : plot.left() + 1 + int(i * (plot.width() - 2) / (n - 1));
        // The median is scaled so that top reaches one pixel below the plot's top edge, with zero
        // one pixel above the bottom axis.
        const int py = plot.bottom() - 1 - int(qint64(p.median) * (plot.height() - 1) / top);
        dots.append({px, py});
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Color(LineColor), ZoomedWidth(2, zoom()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(dots.constData(), int(dots.size()));
    // Dots only where there is room to tell them apart.
    if (!dots.isEmpty() && plot.width() / dots.size() >= 6) {
        const int r = ZoomedWidth(3, zoom());
        painter.setBrush(Color(LineColor));
        for (const QPoint &dot : std::as_const(dots))
            painter.drawEllipse(dot, r, r);
    }
    // Antialiasing is turned off again before the date labels are written.
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (n == 0)
        return;
    const QLocale locale;
    const QFontMetrics metrics(font());
    painter.setPen(Color(LightGrey));
    const QRect below(plot.left(), plot.bottom() + metrics.height() / 4, plot.width(), metrics.height());
    // The first and last days come from m_points, even when their medians are missing; with one
    // point only the first is written.
    Write(painter, below, Qt::AlignLeft | Qt::AlignTop, locale.toString(m_points.first().day, QLocale::ShortFormat));
    if (n > 1)
        Write(painter, below, Qt::AlignRight | Qt::AlignTop,
              locale.toString(m_points.last().day, QLocale::ShortFormat));
}

} // namespace zuppix::ui
