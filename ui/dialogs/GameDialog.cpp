// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/GameDialog.h"

#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/Zoom.h"
#include "ui/widgets/Painting.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace zuppix::ui {

// Needs m_iconAnimation to exist already, as EndInfoWindow makes it; both timers go straight to
// it.
void GameDialog::tmrIcon_Timer()
{
    m_iconAnimation->tmrIcon_Timer();
}

void GameDialog::tmrIconWait_Timer()
{
    m_iconAnimation->tmrIconWait_Timer();
}

void GameDialog::SetUpWindow(const QString &title, Qt::WindowFlags extra)
{
    // CustomizeWindowHint limits the title bar to the hints listed here; a minimise box appears
    // only if extra asks for one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | extra);
    setWindowTitle(title);
    setWindowIcon(ImageStore::WindowIcon());
}

void GameDialog::PlaceOnScreen(const QRect &geometry)
{
    // Moved in where a zoomed window would reach past the available area.
    const QWidget *opener = parentWidget();
    // The geometry is relative to the opener's screen: it is shifted to that screen's origin, then
    // pulled inside its available area.
    setGeometry(OnScreen(geometry.translated(ScreenOrigin(opener)), opener));
}

namespace {
// The client area of How To Play and Scoring, in design pixels.
QSize InfoWindowDesign()
{
    return TwipsSize(11880, 8595);
}
} // namespace

ZoomChoice GameDialog::BeginInfoWindow(const QString &title)
{
    SetUpWindow(title, Qt::WindowMaximizeButtonHint);
    PaintBlack(this);
    const ZoomChoice zoom = SecondaryZoom(parentWidget(), InfoWindowDesign());
    // The window is placed at the factor chosen for it, before any control exists.
    PlaceOnScreen(Zoomed(Twips(60, 345, 11880, 8595), zoom.factor));
    return zoom;
}

void GameDialog::EndInfoWindow(ImageStore &store, QLabel *emblem, ZoomChoice zoom)
{
    m_iconAnimation = new IconAnimation(this, store, emblem, 0);
    m_iconAnimation->tmrIcon().start();
    // The scene collects only the controls that exist now, so it must come after all of them.
    new Scene(this, InfoWindowDesign(), zoom);
}

void GameDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc are swallowed here, so QDialog never reaches its default button or reject().
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace zuppix::ui
