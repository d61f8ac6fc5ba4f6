// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal windows that open while it lives, as a player would, so
// that commands which open them can be driven without a person. Each window
// is answered once it is up and running its own loop:
// - a window that a handler given to First() is waiting for gets the handler;
// - a message box is accepted and its text kept in messages;
// - any other window is closed and its title kept in closed.
// A window still open after its handler returns is answered again, by the
// rules above, at the next look.
class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        connect(&m_look, &QTimer::timeout, this, &ModalAnswers::LookForWindow);
        m_look.start(2);
    }

    // The first window of type T that opens gets act instead of the usual answer.
    template<class T>
    void First(std::function<void(T &)> act)
    {
        m_handlers.append({[](QWidget *w) { return dynamic_cast<T *>(w) != nullptr; },
                           [act = std::move(act)](QWidget *w) { act(*dynamic_cast<T *>(w)); }});
    }

    // Runs as each message box is caught, before it is accepted.
    std::function<void(QMessageBox &)> beforeAccept;

    // Whether a handler given to First() has run.
    bool handled() const
    {
        for (const Handler &handler : m_handlers)
            if (handler.used)
                return true;
        return false;
    }

    QStringList messages;
    QStringList closed;

private:
    struct Handler {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> act;
        bool used = false;
    };

    void LookForWindow()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_answering.contains(modal))
            return;
        m_answering.append(modal);
        // Queued, so that this look returns before the window's loop can end.
        QMetaObject::invokeMethod(
            modal,
            [self = QPointer<ModalAnswers>(this), modal] {
                if (!self)
                    return;
                self->Answer(modal);
                if (self)
                    self->m_answering.removeAll(modal);
            },
            Qt::QueuedConnection);
    }

    void Answer(QWidget *modal)
    {
        for (Handler &handler : m_handlers) {
            if (!handler.used && handler.matches(modal)) {
                handler.used = true;
                handler.act(modal);
                return;
            }
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.append(box->text());
            if (beforeAccept)
                beforeAccept(*box);
            box->accept();
            return;
        }
        closed.append(modal->windowTitle());
        modal->close();
    }

    QTimer m_look;
    QList<Handler> m_handlers;
    QList<QPointer<QWidget>> m_answering;
};
