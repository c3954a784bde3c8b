// How long a save, a score filed into a place and a name added to the others list take, as
// shipped and with the new file named from the start (a file system without unnamed files).
#include "files/filefaults.h"
#include "files/savedgame.h"
#include "files/scores.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace ruk;

namespace {

enum class Job { Save, Rank, Append };

bool run(Job job, int round)
{
    static const QDateTime now(QDate(2000, 3, 1), QTime(9, 7, 5));
    switch (job) {
    case Job::Save: {
        QStringList cells(kSavedCells, QStringLiteral("X"));
        cells[round % kSavedCells] = QStringLiteral("O");
        return saveGame(QStringLiteral("Pozice.sav"), cells) == SaveStatus::Saved;
    }
    case Job::Rank:
        // Always above the five places, so each filing rewrites the first.
        return rankResult(QString::number(1000 + round), QStringLiteral("Eva"), now);
    case Job::Append:
        return rankResult(QStringLiteral("-1"), QStringLiteral("Cyril"), now);
    }
    return false;
}

// Microseconds per write: the median and the mean of `rounds` writes in a fresh folder under `where`.
std::pair<double, double> measure(const QString &where, Job job, bool named, int rounds)
{
    QTemporaryDir dir(where + QStringLiteral("/ruk-bench-XXXXXX"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
#ifndef RUK_BENCH_NO_FAULTS
        std::optional<testing::ScopedFault> noUnnamed;
        if (named)
            noUnnamed.emplace(testing::FileOperation::Create, testing::FileFault::NoUnnamed);
#else
        (void)named;
#endif
        QElapsedTimer clock;
        clock.start();
        if (!run(job, round)) {
            std::fprintf(stderr, "a write failed in %s\n", qPrintable(where));
            std::exit(1);
        }
        times.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    QDir::setCurrent(previous);
    double sum = 0;
    for (double t : times)
        sum += t;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return {times[times.size() / 2], sum / double(times.size())};
}

} // namespace

int main(int argc, char *argv[])
{
    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    std::printf("%d writes each in %s; microseconds per write, median (mean)\n", rounds, qPrintable(where));
    const struct {
        Job job;
        const char *name;
    } jobs[] = {{Job::Save, "save"}, {Job::Rank, "score into a place"}, {Job::Append, "others list"}};
    for (const auto &[job, name] : jobs) {
        std::printf("%-20s", name);
#ifndef RUK_BENCH_NO_FAULTS
        for (const bool named : {false, true}) {
#else
        for (const bool named : {false}) {
#endif
            const auto [median, mean] = measure(where, job, named, rounds);
            std::printf("  %s %8.1f (%8.1f)", named ? "named" : "as shipped", median, mean);
        }
        std::printf("\n");
    }
    return 0;
}
