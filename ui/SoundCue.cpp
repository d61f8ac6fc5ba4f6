// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/SoundCue.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstdio>
#include <functional>

namespace zuppix::ui {

QString ClipFileName(Cue cue)
{
    // Indexed by the Cue's value, so these names must stay in the enum's order, one for each of
    // the CueCount cues.
    static const std::array<const char *, CueCount> names = {
        "quackquack.wav", "wave2.wav", "wave3.wav", "wave4.wav", "wave5.wav", "wave6.wav",
    };
    return QString::fromLatin1(names[static_cast<int>(cue)]);
}

namespace {
// Calls back once the watched window's first expose has been painted: the
// expose is painted as it is delivered, and a zero timer set now runs after.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWindow *window, std::function<void()> done)
        : m_done(std::move(done))
    {
        window->installEventFilter(this);
        // If no expose arrives within a second, the callback runs anyway; Done lets only the first
        // of the two paths call it.
        QTimer::singleShot(1000, this, [this] { Done(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An expose that leaves the window unexposed, as on hiding, is ignored; false lets the
        // window handle the event as usual.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Done(); });
        }
        return false;
    }

private:
    void Done()
    {
        // m_done is cleared before the call, so a later timeout finds it empty and does nothing.
        if (auto done = std::exchange(m_done, nullptr))
            done();
    }

    std::function<void()> m_done;
};

// A little-endian number at a byte offset.
template<typename T>
T Read(const QByteArray &data, qsizetype at)
{
    // The caller keeps at through at + sizeof(T) inside data; ReadWave does this through the loop
    // bound and the clamped length.
    return qFromLittleEndian<T>(data.constData() + at);
}

std::optional<WaveClip::Format> SampleFormat(quint16 tag, quint16 bits)
{
    constexpr quint16 Pcm = 1;
    constexpr quint16 Float = 3;
    // Any other pairing, such as 24-bit PCM, gives nullopt and the whole file is refused.
    if (tag == Pcm && bits == 8)
        return WaveClip::Format::UInt8;
    if (tag == Pcm && bits == 16)
        return WaveClip::Format::Int16;
    if (tag == Pcm && bits == 32)
        return WaveClip::Format::Int32;
    if (tag == Float && bits == 32)
        return WaveClip::Format::Float;
    return std::nullopt;
}
} // namespace

std::optional<WaveClip> ReadWave(const QByteArray &file)
{
    // A RIFF header is "RIFF", a 4-byte size and "WAVE"; the chunks begin at byte 12.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveClip> clip;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype body = at + 8;
        const qsizetype size = Read<quint32>(file, at + 4);
        const qsizetype length = qMin(size, file.size() - body); // a cut-off last chunk keeps what is there
        if (id == "fmt ") {
            // The fmt body holds the tag at 0, the channels at 2, the rate at 4 and the bits per
            // sample at 14.
            if (length < 16)
                return std::nullopt;
            quint16 tag = Read<quint16>(file, body);
            const quint16 bits = Read<quint16>(file, body + 14);
            constexpr quint16 Extensible = 0xFFFE; // the real tag opens its sub-format
            // An extensible fmt has its sub-format at byte 24; its first two bytes are the real
            // tag.
            if (tag == Extensible && length >= 26)
                tag = Read<quint16>(file, body + 24);
            const auto format = SampleFormat(tag, bits);
            const int channels = Read<quint16>(file, body + 2);
            const quint32 rate = Read<quint32>(file, body + 4);
            // What the sound servers take: up to 32 channels, 1 Hz to 384 kHz.
            if (!format || channels < 1 || channels > 32 || rate < 1 || rate > 384000)
                return std::nullopt;
            // A second fmt chunk replaces the first.
            clip = WaveClip {*format, channels, int(rate), {}};
        } else if (id == "data") {
            // A data chunk before any fmt chunk makes the file unreadable.
            if (!clip)
                return std::nullopt;
            // Only whole frames are kept: with 4-byte frames, a length of 10 keeps 8.
            const qsizetype whole = length - length % clip->bytesPerFrame();
            if (whole <= 0)
                return std::nullopt;
            clip->samples = file.mid(body, whole);
            // The first data chunk ends the read; anything after it is never looked at.
            return clip;
        }
        // An odd size of 5 puts the next chunk 6 bytes after this body.
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

std::vector<std::optional<WaveClip>> ReadClips(const QString &programFolder)
{
    const QDir folder(programFolder);
    std::vector<std::optional<WaveClip>> clips;
    for (int i = 0; i < CueCount; ++i) {
        QFile file(folder.filePath(ClipFileName(static_cast<Cue>(i))));
        // A missing or unreadable file leaves nullopt in its slot, so each cue still finds its
        // clip at its own index.
        clips.push_back(file.open(QIODevice::ReadOnly) ? ReadWave(file.readAll()) : std::nullopt);
    }
    return clips;
}

void SayNoSound()
{
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    // Said once per process, however many players find no server, even from several threads.
    if (!said.test_and_set())
        std::fputs("zuppix: no sound server answered; the game plays without sound\n", stderr);
}

SystemSound::SystemSound(bool held)
    : m_held(held)
{
}

SystemSound::~SystemSound() = default;

void SystemSound::Open(const QString &programFolder)
{
    // While held, only the folder is kept; Release opens it later.
    if (m_held) {
        m_heldFolder = programFolder;
        return;
    }
    if (!m_player)
        m_player = NewPlatformSound();
    m_player->Open(programFolder);
}

void SystemSound::Play(Cue cue)
{
    if (m_held) {
        // A cue asked for again is heard from its beginning, once.
        std::erase(m_heldCues, cue);
        m_heldCues.push_back(cue);
        return;
    }
    // Nothing sounds before the clips are opened.
    if (m_player)
        m_player->Play(cue);
}

void SystemSound::Beep()
{
    QApplication::beep();
}

void SystemSound::Release()
{
    // Clearing m_held first lets the Open and Play below go straight through instead of being held
    // again; a second Release does nothing.
    if (!std::exchange(m_held, false))
        return;
    if (m_heldFolder)
        Open(*std::exchange(m_heldFolder, std::nullopt));
    // The held cues sound in the order they were last asked for.
    for (Cue cue : std::exchange(m_heldCues, {}))
        Play(cue);
}

void SystemSound::ReleaseAfterFirstFrame(QWindow *window)
{
    if (!m_held)
        return;
    if (!window) {
        Release();
        return;
    }
    // The watch is deleted later: it is the one calling back.
    m_firstFrameWatch.reset(new FirstFrameWatch(window, [this] {
        Release();
        // The pointer gives up the watch first, so that nothing deletes it from inside its own
        // callback.
        m_firstFrameWatch.release()->deleteLater();
    }));
}

} // namespace zuppix::ui
