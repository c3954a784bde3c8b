// Arbitrary bytes into the saved-game parser: all or nothing, and the same verdict as a plain reading.
//
// The first input byte chooses how the bytes arrive (see Delivery); the rest
// is the file.
#include "fuzzinput.h"

#include "files/recordfile.h"
#include "files/savedgame.h"

#include <QStringList>

using namespace ruk;
using namespace ruk::fuzz;

namespace {

LoadStatus referenceLoad(const Reference &ref, QStringList &cells)
{
    const qsizetype count = qsizetype(ref.fields.size());
    if (count < 2)
        return ref.damaged ? LoadStatus::Incomplete : LoadStatus::WrongVersion;
    if (decodeRecordText(ref.fields[1]) != QStringLiteral("Verze 1.0"))
        return LoadStatus::WrongVersion;
    if (count < 2 + kSavedCells)
        return LoadStatus::Incomplete;
    for (int k = 0; k < kSavedCells; ++k)
        cells << decodeRecordText(ref.fields[size_t(2 + k)]);
    return LoadStatus::Loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Delivery delivery(data[0], bytes.size());

    TextRecordFile file;
    CHECK(file.openForInputDevice(delivery.device(bytes)));
    const LoadedGame loaded = readSavedGame(file);
    CHECK(loaded.status == LoadStatus::Loaded ? loaded.cells.size() == kSavedCells
                                              : loaded.cells.isEmpty());
    CHECK(loaded.status != LoadStatus::CannotOpen);
    if (delivery.failAt < 0) {
        QStringList cells;
        CHECK(loaded.status == referenceLoad(referenceFields(bytes), cells));
        CHECK(loaded.cells == cells);
    }
    return 0;
}
