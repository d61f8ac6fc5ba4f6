// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/SoundCue.h"

#include <QTest>
#include <QtEndian>

namespace zuppix::ui {

namespace {
// Writes the low `bytes` bytes of value, least significant first; for example, Le(22050, 2) gives
// 0x22 then 0x56, because 22050 is 0x5622.
QByteArray Le(quint32 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

// A chunk as the file holds it: its size as declared, then its body, padded to
// an even length.
QByteArray Chunk(const char *id, const QByteArray &body, qint64 declared = -1)
{
    // A negative declared size means the body's own size; a larger one, such as 400 for a six-byte
    // body, stands for a file cut off inside the chunk, while the padding still follows the real
    // body's length.
    QByteArray chunk = QByteArray(id, 4) + Le(quint32(declared < 0 ? body.size() : declared), 4) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray &extension = {})
{
    // Bytes per frame, from which the byte-rate field is built: two 16-bit channels give 4, so
    // 8000 frames a second declare 32000 bytes a second.
    const quint16 frame = quint16(channels * bits / 8);
    return Chunk("fmt ",
                 Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frame, 4) + Le(frame, 2) + Le(bits, 2)
                     + extension);
}

QByteArray Riff(const QByteArray &chunks)
{
    // The RIFF size counts the "WAVE" tag as well as every chunk after it, hence the extra 4.
    return "RIFF" + Le(quint32(4 + chunks.size()), 4) + "WAVE" + chunks;
}
} // namespace

class TestSoundCue : public QObject
{
    Q_OBJECT

private slots:
    void waveFilesAreReadOrRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels"); // 0: refused
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<QByteArray>("samples");

        // Holds a whole number of frames in every accepted layout: two 16-bit mono frames, two
        // 8-bit stereo frames or one 32-bit float frame.
        const QByteArray four("\x01\x02\x03\x04", 4);
        QTest::newRow("16-bit mono, as the clips are")
            << Riff(Fmt(1, 1, 22050, 16) + Chunk("data", four)) << 1 << 22050 << int(WaveClip::Format::Int16) << four;
        QTest::newRow("odd-sized chunk before the samples is skipped with its padding")
            << Riff(Fmt(1, 1, 22050, 16) + Chunk("LIST", "abc") + Chunk("data", four)) << 1 << 22050
            << int(WaveClip::Format::Int16) << four;
        // Stereo 16-bit frames are four bytes, so of the six bytes present under the claimed 400
        // only the first four are expected and the trailing half frame is dropped.
        QTest::newRow("cut-off samples keep whole frames")
            << Riff(Fmt(1, 2, 8000, 16) + Chunk("data", "\x01\x02\x03\x04\x05\x06", 400)) << 2 << 8000
            << int(WaveClip::Format::Int16) << four;
        QTest::newRow("8-bit stereo") << Riff(Fmt(1, 2, 11025, 8) + Chunk("data", four)) << 2 << 11025
                                      << int(WaveClip::Format::UInt8) << four;
        QTest::newRow("float") << Riff(Fmt(3, 1, 44100, 32) + Chunk("data", four)) << 1 << 44100
                               << int(WaveClip::Format::Float) << four;
        // The extension gives its own size, 22, then 16 valid bits, a channel mask of 0, and a
        // sub-format whose first two bytes are tag 1 followed by 14 filler bytes; the expected
        // result is read as plain 16-bit.
        QTest::newRow("extensible, PCM inside")
            << Riff(Fmt(0xFFFE, 1, 22050, 16, Le(22, 2) + Le(16, 2) + Le(0, 4) + Le(1, 2) + QByteArray(14, 'g'))
                    + Chunk("data", four))
            << 1 << 22050 << int(WaveClip::Format::Int16) << four;

        // Refused rows use channels 0, which the test body turns into "no clip expected"; their
        // other columns are never compared.
        const int refused = -1;
        QTest::newRow("not a wave file") << QByteArray("RIFX....WAVEfmt ") << 0 << 0 << refused << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << 0 << refused << QByteArray();
        QTest::newRow("samples before their format")
            << Riff(Chunk("data", four) + Fmt(1, 1, 22050, 16)) << 0 << 0 << refused << QByteArray();
        QTest::newRow("24-bit") << Riff(Fmt(1, 1, 22050, 24) + Chunk("data", "\x01\x02\x03")) << 0 << 0 << refused
                                << QByteArray();
        QTest::newRow("no rate") << Riff(Fmt(1, 1, 0, 16) + Chunk("data", four)) << 0 << 0 << refused << QByteArray();
        QTest::newRow("no channels") << Riff(Fmt(1, 0, 22050, 16) + Chunk("data", four)) << 0 << 0 << refused
                                     << QByteArray();
        // Two bytes fall short of the four a 16-bit stereo frame needs, so no sample is left to
        // play.
        QTest::newRow("no whole frame") << Riff(Fmt(1, 2, 22050, 16) + Chunk("data", "\x01\x02")) << 0 << 0 << refused
                                        << QByteArray();
        // Only the tag and channel count are present, four bytes, with no rate, frame size or bit
        // depth after them.
        QTest::newRow("format chunk too short")
            << Riff(Chunk("fmt ", Le(1, 2) + Le(1, 2)) + Chunk("data", four)) << 0 << 0 << refused << QByteArray();
    }

    // Catches a clip played at the wrong speed or in the wrong sample format,
    // a chunk misread as samples, a half frame sent to the output, and a
    // damaged file taken for a playable one.
    void waveFilesAreReadOrRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, sampleFormat);
        QFETCH(QByteArray, samples);
        const std::optional<WaveClip> clip = ReadWave(file);
        // The channels column doubles as the accept flag: any positive count means ReadWave must
        // return a clip.
        QCOMPARE(clip.has_value(), channels > 0);
        if (!clip)
            return;
        QCOMPARE(clip->channels, channels);
        QCOMPARE(clip->sampleRate, rate);
        QCOMPARE(int(clip->format), sampleFormat);
        QCOMPARE(clip->samples, samples);
    }
};

} // namespace zuppix::ui

QTEST_GUILESS_MAIN(zuppix::ui::TestSoundCue)
#include "test_soundcue.moc"
