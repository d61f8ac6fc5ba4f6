// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/Zoom.h"

#include "ui/Look.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace zuppix::ui {

namespace {

// The zoom steps that Ctrl++ and Ctrl+- walk through, rising from MinZoom to MaxZoom; StepIn and
// StepOut search them in order, so they must stay sorted.
constexpr std::array<qreal, 11> Steps = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
// A factor within this distance of a step counts as that step: with 1.2499 shown, StepIn looks for
// a step above 1.2509 and gives 1.5, not 1.25.
constexpr qreal Near = 0.001;

// Only plain containers hold design controls; a list or a text box keeps its
// own insides.
bool HoldsControls(const QWidget *widget)
{
    // The meta-object must match exactly, so subclasses of QWidget are not entered; inherits()
    // also accepts anything derived from CaptionFrame.
    return widget->metaObject() == &QWidget::staticMetaObject || widget->inherits("zuppix::ui::CaptionFrame");
}

} // namespace

QFont ZoomedFont(QFont font, qreal zoom)
{
    // Pixel sizes are rounded and kept at least 1 (9 px at 0.5 gives qRound(4.5) = 5); point sizes
    // scale unrounded.
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * zoom)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    // Spacing given in pixels (a heading's words stood over their columns)
    // grows with the text.
    if (font.wordSpacing() != 0)
        font.setWordSpacing(font.wordSpacing() * zoom);
    // Only absolute spacing is scaled, because percentage spacing already follows the font size.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * zoom);
    return font;
}

namespace {

// Falls back to the primary screen for a null widget or one with no screen; the result can still
// be null.
QScreen *ScreenOf(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

std::optional<ZoomChoice> ZoomChoice::Parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Trimmed and case-blind, so " Fit " is accepted.
    if (trimmed.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0)
        return Fit();
    bool ok = false;
    const double factor = trimmed.toDouble(&ok);
    // Values within Near of the range are kept as given, not clamped: 0.4995 passes, 4.002 and NaN
    // do not.
    if (!ok || !std::isfinite(factor) || factor < MinZoom - Near || factor > MaxZoom + Near)
        return std::nullopt;
    return Factor(factor);
}

QString ZoomChoice::toString() const
{
    return fit ? QStringLiteral("fit") : QString::number(factor);
}

ZoomChoice ZoomChoice::StepIn(qreal shown, qreal fitFactor)
{
    // The furthest StepIn may go: the fit factor, capped at MaxZoom but never below 1. A fit of
    // 1.8 gives 1.8, a fit of 0.7 gives 1.0, and a fit of 6 gives 4.0.
    const qreal limit = qMax(1.0, qMin(fitFactor, MaxZoom));
    const auto next = std::find_if(Steps.begin(), Steps.end(), [shown](qreal s) { return s > shown + Near; });
    const qreal factor = next == Steps.end() ? MaxZoom : *next;
    // With a fit of 1.8, shown 1.5 steps to 1.75; shown 1.75 finds 2.0, which is not below 1.799,
    // so the limit applies.
    if (factor < limit - Near)
        return Factor(factor);
    // The last step in is the one that fills the window, when that is not
    // smaller than actual size or beyond what the pictures cover.
    const bool fitIsTheLimit = fitFactor >= 1.0 - Near && fitFactor <= MaxZoom;
    // A fit of 0.7 gives Factor(1.0), and a fit of 6 gives Factor(4.0); only a fit between 1 and
    // MaxZoom returns Fit().
    return fitIsTheLimit ? Fit() : Factor(limit);
}

ZoomChoice ZoomChoice::StepOut(qreal shown)
{
    // The largest step below shown: a fitted 1.8 steps out to 1.75, and anything at or under 0.5
    // gives MinZoom.
    const auto previous = std::find_if(Steps.rbegin(), Steps.rend(), [shown](qreal s) { return s < shown - Near; });
    return Factor(previous == Steps.rend() ? MinZoom : *previous);
}

// Parenting to the root's window lets Of() find the scene as a direct child, and the scene dies
// with the window.
Scene::Scene(QWidget *root, QSize design, ZoomChoice choice)
    : QObject(root->window())
    , m_root(root)
    , m_design(design)
    , m_choice(choice)
{
    // This must run while the controls still stand at their design geometry and fonts; Layout()
    // below is the first change to them.
    Collect(root, true);
    root->installEventFilter(this);
    // m_laidOut is still false here, so this pass always places every control, sets fonts and
    // zooms, and emits zoomChanged.
    Layout();
}

Scene *Scene::Of(const QWidget *widget)
{
    return widget ? widget->window()->findChild<Scene *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Scene::Collect(QWidget *parent, bool topLevel)
{
    // Windows among the children (such as opened dialogs) are skipped; they get scenes of their
    // own.
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        // Only the root's direct children are topLevel; nested ones keep coordinates inside their
        // container, which is already scaled.
        Design design {widget, widget->geometry(), std::nullopt, topLevel};
        // Only explicitly set fonts are kept; other widgets inherit their parent's font through
        // Qt's font propagation.
        if (widget->testAttribute(Qt::WA_SetFont))
            design.font = widget->font();
        // Indexed before push_back, so size() is the new entry's position, used by move().
        m_index.insert(widget, m_controls.size());
        m_controls.push_back(design);
        if (HoldsControls(widget))
            Collect(widget, false);
    }
}

qreal Scene::fitFactor() const
{
    const QSize area = m_root->size();
    // The smaller ratio keeps the whole design inside the root: a 800x600 design in a 1200x1200
    // root gives min(1.5, 2.0) = 1.5.
    return qMin(area.width() / qreal(m_design.width()), area.height() / qreal(m_design.height()));
}

void Scene::setChoice(ZoomChoice choice)
{
    m_choice = choice;
    Layout();
}

QRect Scene::Placed(const Design &design) const
{
    const QRect placed = Zoomed(design.geometry, m_zoom);
    return design.topLevel ? placed.translated(m_offset) : placed;
}

void Scene::Layout()
{
    // At a fixed factor the offset stays (0,0), at the top left.
    const qreal zoom = m_choice.fit ? fitFactor() : m_choice.factor;
    QPoint offset;
    if (m_choice.fit) {
        // Centred in what is left over in the other dimension.
        const QSize shown = Zoomed(QRect(QPoint(), m_design), zoom).size();
        // 1200x1200 root, 800x600 design, zoom 1.5: shown 1200x900, offset (0,150).
        offset = QPoint((m_root->width() - shown.width()) / 2, (m_root->height() - shown.height()) / 2);
    }
    if (m_laidOut && qFuzzyCompare(zoom, m_zoom) && offset == m_offset)
        return;
    // Decided before m_zoom is overwritten; when only the offset moved, the controls are moved and
    // nothing else.
    const bool zoomChanged = !m_laidOut || !qFuzzyCompare(zoom, m_zoom);
    m_laidOut = true;
    m_zoom = zoom;
    m_offset = offset;
    for (const Design &design : m_controls) {
        QWidget *widget = design.widget;
        // The QPointer is null once the control has been deleted.
        if (!widget)
            continue;
        widget->setGeometry(Placed(design));
        if (!zoomChanged)
            continue;
        if (design.font) {
            // At the zoom it was built at, a control already has its font:
            // setting it again would only send every label a font change.
            const QFont font = ZoomedFont(*design.font, zoom);
            if (widget->font() != font)
                widget->setFont(font);
        }
        // Zoomable controls hear the zoom after their geometry and font, as they may depend on
        // both.
        if (auto *control = dynamic_cast<Zoomable *>(widget))
            control->setZoom(zoom);
    }
    // Emitted once, after every control is updated; the local bool hides the signal's name, hence
    // this->.
    if (zoomChanged)
        Q_EMIT this->zoomChanged(zoom);
}

void Scene::move(QWidget *widget, QPoint designPosition)
{
    const auto found = m_index.constFind(widget);
    // Widgets the scene never collected are ignored.
    if (found == m_index.cend())
        return;
    Design &design = m_controls[*found];
    // The stored design geometry is changed, so later layouts keep the new place.
    design.geometry.moveTopLeft(designPosition);
    widget->move(Placed(design).topLeft());
}

bool Scene::eventFilter(QObject *watched, QEvent *event)
{
    // Only a fitted scene follows the root's size; the event is passed on, not consumed.
    if (watched == m_root && event->type() == QEvent::Resize && m_choice.fit)
        Layout();
    return QObject::eventFilter(watched, event);
}

qreal ZoomOf(const QWidget *widget)
{
    const Scene *scene = Scene::Of(widget);
    return scene ? scene->zoom() : 1.0;
}

ZoomChoice SecondaryZoom(const QWidget *opener, QSize design, int extraHeight)
{
    const Scene *openerScene = Scene::Of(opener);
    // Without an opener scene the start is a fixed factor of 1.
    ZoomChoice choice = openerScene ? openerScene->choice() : ZoomChoice {};
    qreal factor = openerScene ? openerScene->zoom() : 1.0;
    if (const QScreen *screen = ScreenOf(opener)) {
        // This window has no frame yet: the opener's is the best guess.
        const QWidget *frame = opener ? opener->window() : nullptr;
        // The opener's frame thickness on each side, taken as frame minus client geometry; zero
        // when the opener is absent or hidden.
        const QMargins margins = frame && frame->isVisible()
            ? QMargins(frame->geometry().left() - frame->frameGeometry().left(),
                       frame->geometry().top() - frame->frameGeometry().top(),
                       frame->frameGeometry().right() - frame->geometry().right(),
                       frame->frameGeometry().bottom() - frame->geometry().bottom())
            : QMargins();
        const QRect available = screen->availableGeometry().marginsRemoved(margins);
        // Opener at 1.5, 1000x700 available, 800x600 design, extraHeight 50: min(1.5, 1.25, 1.083)
        // = 1.083.
        factor = std::min({factor, available.width() / qreal(design.width()),
                           (available.height() - extraHeight) / qreal(design.height())});
    }
    // Floored at 0.25, below MinZoom; the opener's fit flag is kept with the reduced factor.
    choice.factor = qMax(0.25, factor);
    return choice;
}

QRect OnScreen(const QRect &client, const QWidget *opener)
{
    const QScreen *screen = ScreenOf(opener);
    if (!screen)
        return client;
    const QRect available = screen->availableGeometry();
    QRect placed = client;
    // Right and bottom are pulled in first, then left and top, so a client larger than the area
    // keeps its top left inside and overflows right and bottom.
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

QPoint ScreenOrigin(const QWidget *opener)
{
    const QScreen *screen = ScreenOf(opener);
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace zuppix::ui
