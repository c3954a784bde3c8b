// Writes the fuzzers' seed corpus with the game's own writers into the folder named on the command line.
//
// Each seed is one byte that tells the fuzzer how to take the file (for the
// readers 0 is all at once; for the score tables it picks the place and the
// page), then the file exactly as the game writes it. Saved games go to
// saves/, place files and the others file to scores/.
#include "files/clocktext.h"
#include "files/recordfile.h"
#include "files/savedgame.h"
#include "files/scores.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace ruk;

namespace {

const char *const kStartRows[9] = {
    "XOXOXXOXX", "OXOOOXOOO", "XOXOXOXOX", "XOOOOXOXO", "XOXXOXXXX",
    "XOXOXOXOX", "XXOXOXOXO", "XOXOXOXOO", "OXOOXOXXX",
};

QStringList startCells()
{
    QStringList cells;
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row)
            cells << QString(QChar::fromLatin1(kStartRows[row][column]));
    return cells;
}

bool seed(const QString &from, const QString &to, char mode = 0)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(QByteArray(1, mode) + in.readAll()) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir corpus(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QTemporaryDir work;
    if (!corpus.exists() || !corpus.mkpath("saves") || !corpus.mkpath("scores") || !work.isValid()
        || !QDir::setCurrent(work.path()))
        return 1;
    const QDir saves(corpus.filePath("saves"));
    const QDir scores(corpus.filePath("scores"));

    QStringList odd = startCells();
    odd[0] = "x";
    odd[1] = "";
    odd[2] = "Ř";
    odd[3] = "X,O";
    odd[4] = "\"O\"";
    odd[5] = "  O  ";
    const QList<QPair<QString, QStringList>> boards{
        {"save_start.sav", startCells()},
        {"save_all_x.sav", QStringList(kSavedCells, "X")},
        {"save_all_o.sav", QStringList(kSavedCells, "O")},
        {"save_odd.sav", odd},
    };
    bool ok = true;
    for (const auto &[name, cells] : boards)
        ok = ok && saveGame(name, cells) == SaveStatus::Saved && seed(name, saves.filePath(name));
    ok = ok && seed("save_start.sav", saves.filePath("save_start_trickled.sav"), char(0x85));

    const QDateTime when(QDate(1999, 11, 12), QTime(17, 5, 0));
    for (const auto &[score, name] : QList<QPair<QString, QString>>{
             {"42", "NONAME"}, {"17", "Jméno Příjmení"}, {"50", "Novák, Jan"}, {"9", ""}, {"81", "Eva"}, {"5", "Novák, Jan"}})
        rankResult(score, name, when);
    // Ranking never makes places 2 to 5 while they are missing; write them as it would.
    for (int place = 2; place <= kPlaces; ++place) {
        TextRecordFile file;
        ok = ok && file.openForOutput(placeFileName(place)) && file.writeValue(QString::number(50 - 10 * place))
            && file.writeValue(QStringLiteral("Hráč %1").arg(place)) && file.writeValue(dateText(when))
            && file.writeValue(timeText(when)) && file.closeFile();
    }
    for (int place = 1; place <= kPlaces; ++place)
        if (QFile::exists(placeFileName(place)))
            ok = ok && seed(placeFileName(place), scores.filePath(placeFileName(place)), char(place - 1));
    // Paged to its second name.
    ok = ok && seed(othersFileName(), scores.filePath(othersFileName()), char(1 << 3));
    return ok ? 0 : 1;
}
