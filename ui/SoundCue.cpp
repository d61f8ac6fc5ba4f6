// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/SoundCue.h"

#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <functional>

namespace zuppix::ui {

QString SoundCue::FileName(Cue cue)
{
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
        QTimer::singleShot(1000, this, [this] { Done(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Done(); });
        }
        return false;
    }

private:
    void Done()
    {
        if (auto done = std::exchange(m_done, nullptr))
            done();
    }

    std::function<void()> m_done;
};

// A little-endian number at a byte offset.
template <typename T>
T Read(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<T>(data.constData() + at);
}

QAudioFormat::SampleFormat SampleFormat(quint16 tag, quint16 bits)
{
    constexpr quint16 Pcm = 1;
    constexpr quint16 Float = 3;
    if (tag == Pcm && bits == 8)
        return QAudioFormat::UInt8;
    if (tag == Pcm && bits == 16)
        return QAudioFormat::Int16;
    if (tag == Pcm && bits == 32)
        return QAudioFormat::Int32;
    if (tag == Float && bits == 32)
        return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}
} // namespace

std::optional<WaveClip> ReadWave(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    QAudioFormat format;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype body = at + 8;
        const qsizetype size = Read<quint32>(file, at + 4);
        const qsizetype length = qMin(size, file.size() - body); // a cut-off last chunk keeps what is there
        if (id == "fmt ") {
            if (length < 16)
                return std::nullopt;
            quint16 tag = Read<quint16>(file, body);
            const quint16 bits = Read<quint16>(file, body + 14);
            constexpr quint16 Extensible = 0xFFFE; // the real tag opens its sub-format
            if (tag == Extensible && length >= 26)
                tag = Read<quint16>(file, body + 24);
            format.setSampleFormat(SampleFormat(tag, bits));
            format.setChannelCount(Read<quint16>(file, body + 2));
            format.setSampleRate(int(qMin<quint32>(Read<quint32>(file, body + 4), 384000)));
            if (!format.isValid())
                return std::nullopt;
        } else if (id == "data") {
            if (!format.isValid())
                return std::nullopt;
            const qsizetype whole = length - length % format.bytesPerFrame();
            if (whole <= 0)
                return std::nullopt;
            return WaveClip {format, file.mid(body, whole)};
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

// One clip and the audio output that plays it. The output's stream on the
// sound server stays open only while the clip sounds.
class QtSoundCue::Player : public QObject
{
public:
    Player(QString path, WaveClip clip)
        : m_path(std::move(path))
        , m_clip(std::move(clip))
    {
        m_data.setBuffer(&m_clip.samples);
        m_closeLater.setSingleShot(true);
        connect(&m_closeLater, &QTimer::timeout, this, [this] {
            if (m_output && m_output->state() == QAudio::IdleState)
                m_output->stop();
        });
    }

    ~Player() override
    {
        // The output reads the buffer until it stops: it goes first.
        delete m_output;
    }

    const QString &path() const { return m_path; }

    void Play()
    {
        if (!m_output) {
            m_output = new QAudioSink(m_clip.format, this);
            connect(m_output, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
                // Every sample has gone to the server, which still holds the
                // last of them: the stream closes once those have sounded.
                if (state == QAudio::IdleState)
                    m_closeLater.start(int(m_clip.format.durationForBytes(m_output->bufferSize()) / 1000) + 250);
            });
        }
        m_closeLater.stop();
        // Each cue is heard from its beginning, also when it is still sounding.
        m_output->stop();
        m_data.close();
        m_data.open(QIODevice::ReadOnly);
        m_output->start(&m_data);
    }

private:
    QString m_path;
    WaveClip m_clip;
    QBuffer m_data;
    QAudioSink *m_output = nullptr;
    QTimer m_closeLater;
};

QtSoundCue::QtSoundCue(bool held)
    : m_held(held)
{
}

QtSoundCue::~QtSoundCue() = default;

void QtSoundCue::Open(const QString &programFolder)
{
    if (m_held) {
        m_heldFolder = programFolder;
        return;
    }
    OpenNow(programFolder);
}

void QtSoundCue::Play(Cue cue)
{
    if (m_held) {
        // A cue asked for again is heard from its beginning, once.
        std::erase(m_heldCues, cue);
        m_heldCues.push_back(cue);
        return;
    }
    if (Player *player = m_players[static_cast<int>(cue)].get())
        player->Play();
}

void QtSoundCue::Release()
{
    if (!std::exchange(m_held, false))
        return;
    if (m_heldFolder)
        OpenNow(*std::exchange(m_heldFolder, std::nullopt));
    for (Cue cue : std::exchange(m_heldCues, {}))
        Play(cue);
}

void QtSoundCue::ReleaseAfterFirstFrame(QWindow *window)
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
        m_firstFrameWatch.release()->deleteLater();
    }));
}

void QtSoundCue::OpenNow(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (int i = 0; i < CueCount; ++i) {
        const QString path = folder.filePath(FileName(static_cast<Cue>(i)));
        auto &player = m_players[i];
        // Opening again keeps a clip that is already loaded from the same file.
        if (player && player->path() == path)
            continue;
        player.reset();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto clip = ReadWave(file.readAll()))
            player = std::make_unique<Player>(path, std::move(*clip));
    }
}

} // namespace zuppix::ui
