// Arbitrary bytes as a place file and as the others file, read the way the score tables read them.
//
// The first input byte picks the place (1 + low three bits mod 5) and how far
// the others file is paged (1 + the upper five bits); the rest is the file,
// put on disk in a folder of the fuzzer's own, since the tables read from the
// working directory. The working directory goes back after each input, so
// relative corpus and artifact paths keep meaning what they meant; a crash
// mid-input still leaves its artifact in the scratch folder, so run with an
// absolute -artifact_prefix.
#include "fuzzinput.h"

#include "files/recordfile.h"
#include "files/scores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ruk;
using namespace ruk::fuzz;

namespace {

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    CHECK(file.write(bytes) == bytes.size());
}

// What readOthers(number) must give for a file read as `ref`.
void checkOthers(const Reference &ref, int number)
{
    const OthersReading reading = readOthers(number);
    const size_t count = ref.fields.size();
    CHECK(reading.reached == (size_t(number) <= count));
    if (count == 0) {
        CHECK(!reading.last);
        return;
    }
    CHECK(reading.last && *reading.last == decodeRecordText(ref.fields[std::min(size_t(number), count) - 1]));
}

// Works in the scratch folder while it lives.
class InScratchFolder {
public:
    InScratchFolder() : m_previous(QDir::currentPath())
    {
        static QTemporaryDir folder;
        CHECK(folder.isValid() && QDir::setCurrent(folder.path()));
    }
    ~InScratchFolder() { QDir::setCurrent(m_previous); }
    InScratchFolder(const InScratchFolder &) = delete;
    InScratchFolder &operator=(const InScratchFolder &) = delete;

private:
    QString m_previous;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int place = 1 + (data[0] & 7) % kPlaces;
    const int number = 1 + (data[0] >> 3);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Reference ref = referenceFields(bytes);
    const InScratchFolder scratch;

    writeFile(placeFileName(place), bytes);
    const std::optional<PlaceRecord> record = readPlace(place);
    CHECK(record.has_value() == (ref.fields.size() >= 2));
    if (record) {
        CHECK(record->score == decodeRecordText(ref.fields[0]));
        CHECK(record->name == decodeRecordText(ref.fields[1]));
    }
    CHECK(QFile::remove(placeFileName(place)));
    CHECK(!readPlace(place));

    writeFile(othersFileName(), bytes);
    checkOthers(ref, number);
    // The last record and one past it, as the browser's last page asks.
    const int count = int(std::min(ref.fields.size(), size_t(1000)));
    if (count > 0)
        checkOthers(ref, count);
    checkOthers(ref, count + 1);
    CHECK(!readOthers(0).reached && !readOthers(-1).last);
    CHECK(QFile::remove(othersFileName()));
    CHECK(!readOthers(1).reached);
    return 0;
}
