// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/SoundCues.h"

#include <QList>
#include <QString>

// Stands in for the audio back end: remembers which cues were played, in
// order, and how often it beeped.
class RecordingSoundCue : public zuppix::SoundPlayer
{
public:
    void Open(const QString &programFolder) override { openedFrom.append(programFolder); }
    void Play(zuppix::Cue cue) override { played.append(cue); }
    void Beep() override { ++beeps; }

    QList<QString> openedFrom;
    QList<zuppix::Cue> played;
    int beeps = 0;
};
