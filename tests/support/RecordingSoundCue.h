// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/SoundCue.h"

#include <QList>
#include <QString>

// Stands in for the audio back end: remembers which cues were played, in order.
class RecordingSoundCue : public zuppix::ui::SoundCue
{
public:
    void Open(const QString &programFolder) override
    {
        openedFrom.append(programFolder);
    }
    void Play(zuppix::ui::Cue cue) override { played.append(cue); }

    QList<QString> openedFrom;
    QList<zuppix::ui::Cue> played;
};
