// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window: the start-up and
// memory baseline for zuppix. It opens maximised as zuppix does, so that both
// pay for the same screen area.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.resize(792, 554);
    window.showMaximized();
    return app.exec();
}
