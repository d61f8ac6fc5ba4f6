// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/SoundCues.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWindow;

namespace zuppix::ui {

// The clip file each cue plays, in the program's folder.
QString ClipFileName(Cue cue);

// A wave file's samples and their format, as the audio output takes them.
struct WaveClip {
    enum class Format { UInt8, Int16, Int32, Float };
    Format format = Format::Int16;
    int channels = 0;
    int sampleRate = 0;
    QByteArray samples; // little-endian, whole frames only

    int bytesPerSample() const { return format == Format::UInt8 ? 1 : format == Format::Int16 ? 2 : 4; }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
};

// Reads a RIFF wave file of PCM (8, 16 or 32 bits) or 32-bit float samples;
// nothing for anything else, or for a file too damaged to play.
std::optional<WaveClip> ReadWave(const QByteArray &file);

// Each clip in the program's folder read, in cue order; nothing where it
// cannot be read or played.
std::vector<std::optional<WaveClip>> ReadClips(const QString &programFolder);

// The platform's own audio: the desktop's sound server on Linux, the
// system's wave output on Windows. Made when the sound is first wanted; it
// says once on standard error when nothing can sound.
std::unique_ptr<SoundPlayer> NewPlatformSound();
// Said by a platform's player when nothing can sound; once a run, from any thread.
void SayNoSound();

// The game's sound on this machine. The beep is the system's.
//
// Bringing the audio up (its library, the sound server's connection, each
// clip's reading) costs start-up time that the window's first frame need not
// wait for: a held player only remembers what it is asked, and does it, in
// order, when released.
class SystemSound : public SoundPlayer
{
public:
    explicit SystemSound(bool held = false);
    ~SystemSound() override;

    void Open(const QString &programFolder) override;
    void Play(Cue cue) override;
    void Beep() override;

    void Release();
    // Releases once the window has painted its first frame, or after a second
    // if it shows none (a minimised start), so the start-up clip is still heard.
    void ReleaseAfterFirstFrame(QWindow *window);

private:
    std::unique_ptr<SoundPlayer> m_player;
    bool m_held;
    std::optional<QString> m_heldFolder;
    std::vector<Cue> m_heldCues;
    std::unique_ptr<QObject> m_firstFrameWatch;
};

} // namespace zuppix::ui
