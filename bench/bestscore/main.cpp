// Times the best-score solver over a fixed list of boards, counts the pages each solve touches afresh,
// and reads the process's PSS around two solves, right after the burst and until it is back.
#include "board/bestscore.h"
#include "board/board.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include <sys/resource.h>

using namespace ruk;

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Pages this thread has had to be given so far; each costs a first touch.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A field of /proc/self/smaps_rollup or /proc/self/status, in KiB.
long procKiB(const char *file, const char *field)
{
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : proc.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
    return -1;
}

struct Kind {
    const char *name;
    std::vector<Board> boards;
};

std::vector<Kind> fixedBoards()
{
    QRandomGenerator random(2026);
    const QString others[] = {QStringLiteral("x"), QStringLiteral("o"), QString(), QStringLiteral("?")};
    Kind start{"start board", {Board()}};
    Kind xo{"random X and O", {}};
    Kind other{"random, 12 other texts", {}};
    for (int i = 0; i < 40; ++i) {
        Board board;
        for (int cell = 1; cell <= kCells; ++cell)
            board.setMark(cell, random.bounded(2) ? kMarkX : kMarkO);
        xo.boards.push_back(board);
        for (int n = 0; n < 12; ++n)
            board.setMark(1 + random.bounded(kCells), others[random.bounded(4)]);
        other.boards.push_back(board);
    }
    Board lowercase;
    for (int cell = 1; cell <= kCells; ++cell)
        lowercase.setMark(cell, QStringLiteral("x"));
    other.boards.push_back(lowercase);
    return {start, xo, other};
}

double percentile(std::vector<double> values, double at)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(at * double(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::vector<Kind> kinds = fixedBoards();

    // What the process holds before it ever solves, after one solve and after a second: the first
    // brings in the solver's code and its fixed tables; the working memory of each goes back.
    struct Memory {
        long pss, anon, file, peak;
    };
    auto memory = [] {
        return Memory{procKiB("/proc/self/smaps_rollup", "Pss"), procKiB("/proc/self/smaps_rollup", "Pss_Anon"),
                      procKiB("/proc/self/smaps_rollup", "Pss_File"), procKiB("/proc/self/status", "VmHWM")};
    };
    const Memory idle = memory();
    int check = bestScore(Board()).score;
    const Memory first = memory();
    check += bestScore(kinds[1].boards.front()).score;
    const Memory second = memory();

    std::printf("| Boards | Solves | CPU ms: min / median / max | Wall ms: min / median / max "
                "| Pages touched afresh: median / max |\n|---|---|---|---|---|\n");
    std::vector<double> allCpu, allWall, allFaults;
    for (const Kind &kind : kinds) {
        std::vector<double> cpu, wall, faults;
        for (int round = 0; round < rounds; ++round)
            for (const Board &board : kind.boards) {
                const long faults0 = minorFaults();
                const double wall0 = wallMs();
                const double cpu0 = threadCpuMs();
                check += bestScore(board).score;
                cpu.push_back(threadCpuMs() - cpu0);
                wall.push_back(wallMs() - wall0);
                faults.push_back(double(minorFaults() - faults0));
            }
        allCpu.insert(allCpu.end(), cpu.begin(), cpu.end());
        allWall.insert(allWall.end(), wall.begin(), wall.end());
        allFaults.insert(allFaults.end(), faults.begin(), faults.end());
        std::printf("| %s | %zu | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f | %.0f / %.0f |\n", kind.name, cpu.size(),
                    percentile(cpu, 0), percentile(cpu, 0.5), percentile(cpu, 1), percentile(wall, 0),
                    percentile(wall, 0.5), percentile(wall, 1), percentile(faults, 0.5), percentile(faults, 1));
    }
    std::printf("| all | %zu | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f | %.0f / %.0f |\n", allCpu.size(),
                percentile(allCpu, 0), percentile(allCpu, 0.5), percentile(allCpu, 1), percentile(allWall, 0),
                percentile(allWall, 0.5), percentile(allWall, 1), percentile(allFaults, 0.5),
                percentile(allFaults, 1));
    // Right after the burst, then every 50 ms until the anonymous part is back within four pages
    // (reading the files allocates a little) of where it stood after the first two solves, which
    // is what the process keeps for good; at most ten seconds.
    const Memory burst = memory();
    const double burstEnd = wallMs();
    Memory released = burst;
    double releasedAfter = -1;
    for (;;) {
        released = memory();
        const double waited = wallMs() - burstEnd;
        if (released.anon <= second.anon + 16) {
            releasedAfter = waited;
            break;
        }
        if (waited > 10000)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("\n| KiB | PSS | PSS anonymous | PSS of files | Peak RSS |\n|---|---|---|---|---|\n");
    const std::pair<const char *, Memory> rows[] = {
        {"before any solve", idle}, {"after one solve", first}, {"after two solves", second},
        {"right after the solves above", burst}, {"once released", released}};
    for (const auto &[name, m] : rows)
        std::printf("| %s | %ld | %ld | %ld | %ld |\n", name, m.pss, m.anon, m.file, m.peak);
    if (releasedAfter >= 0)
        std::printf("released %.0f ms after the last solve\n", releasedAfter);
    else
        std::printf("not released within 10 s of the last solve\n");
    // Keeps the solves from being optimised away, and says whether the start board still gives 53.
    std::printf("checksum %d\n", check);
    return 0;
}
