// What the fuzz targets share: a failing check, a device that feeds bytes slowly, and the plain field reading.
#pragma once

#include "files/recordfile.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ruk::fuzz {

// Aborts, so libFuzzer keeps the input that broke the rule.
#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Hands out at most `step` bytes a read, and fails for good at `failAt`.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(QByteArray bytes, qint64 step, qint64 failAt)
        : m_bytes(std::move(bytes)), m_step(step), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failAt >= 0 && m_pos >= m_failAt)
            return -1;
        qint64 count = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_pos});
        if (m_failAt >= 0)
            count = std::min(count, m_failAt - m_pos);
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_failAt;
    qint64 m_pos = 0;
};

// How the first input byte says the rest arrives: 0..127 all at once,
// otherwise in steps of 1..16 bytes; bit 0x40 makes the medium fail at a point
// taken from the byte.
struct Delivery {
    qint64 step;
    qint64 failAt; // -1: never

    Delivery(uint8_t mode, qsizetype size)
        : step(mode < 128 ? (qint64(1) << 30) : 1 + (mode & 0x0F)),
          failAt((mode & 0x40) ? qint64(mode & 0x3F) * qint64(size) / 63 : -1)
    {
    }

    std::unique_ptr<QIODevice> device(const QByteArray &bytes) const
    {
        return std::make_unique<TrickleDevice>(bytes, step, failAt);
    }
};

struct Reference {
    std::vector<QByteArray> fields; // every field before the end or the damage
    bool damaged = false;
};

inline bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// The field rule read straight off the whole buffer.
inline Reference referenceFields(const QByteArray &b)
{
    Reference ref;
    const qsizetype n = b.size();
    qsizetype i = 0;
    auto skipLineEnd = [&](qsizetype &j) { j += (b[j] == '\r' && j + 1 < n && b[j + 1] == '\n') ? 2 : 1; };
    for (;;) {
        const qsizetype start = i;
        while (i < n && b[i] == ' ')
            ++i;
        if (i - start > kMaxFieldBytes) {
            ref.damaged = true;
            return ref;
        }
        if (i == n)
            return ref;
        if (b[i] == '\r' || b[i] == '\n') {
            skipLineEnd(i);
            ref.fields.emplace_back();
            continue;
        }
        QByteArray field;
        qsizetype end = i;
        if (b[i] == '"') {
            const qsizetype q = b.indexOf('"', i + 1);
            if (q >= 0) {
                // Line ends and all, up to the closing quote.
                field = b.mid(i + 1, q - i - 1);
                end = q + 1;
                while (end < n && !endsField(b[end]))
                    ++end;
            } else if (n - start > kMaxFieldBytes) {
                ref.damaged = true; // neither quote nor end within reach
                return ref;
            } else {
                // No closing quote before the end: the field ends at its first line end.
                qsizetype e = i + 1;
                while (e < n && b[e] != '\r' && b[e] != '\n')
                    ++e;
                field = b.mid(i + 1, e - i - 1);
                end = e;
            }
        } else {
            while (end < n && !endsField(b[end]))
                ++end;
            field = b.mid(i, end - i);
        }
        if (end - start > kMaxFieldBytes) {
            ref.damaged = true;
            return ref;
        }
        ref.fields.push_back(field);
        i = end;
        if (i == n)
            return ref;
        if (b[i] == ',')
            ++i;
        else
            skipLineEnd(i);
    }
}

} // namespace ruk::fuzz
