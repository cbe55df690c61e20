// The people file and window with 10,000 people: reading the file, opening the People window until it has
// been painted, one keystroke in its find box, and saving one person (which reads and merges the file
// first), the first time and again. Prints the median of each over the runs, for three files: notes of a
// line or two, every note of two lines, and every entry with a field of a later version. Runs on any display
// (offscreen by default).
//
// Usage: bench_people [RUNS]   (15 by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "people/people_file.h"
#include "people/people_json.h"
#include "windows/common/message_box.h"
#include "windows/people/people_window.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintFigure(const char* what, const std::vector<double>& ms, const char* target) {
    std::printf("%s: median %.2f ms over %zu runs (fastest %.2f, slowest %.2f; target: %s)\n", what,
                Median(ms), ms.size(), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()), target);
}

double Ms(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

enum class Kind { Usual, TwoLineNotes, LaterFields };

// 10,000 different people with names of every letter; notes of a line or two in one entry of ten, or of two
// lines in every entry, or a field of a later version in every entry.
QList<qx::Person> TenThousandPeople(Kind kind) {
    QList<qx::Person> people;
    const QDateTime added = QDateTime(QDate(2026, 1, 2), QTime(9, 30), Qt::UTC);
    for (int i = 0; i < 10'000; ++i) {
        qx::Person person;
        const auto name = [i](int salt) {
            QString text;
            for (int n = i * 7 + salt; text.size() < 6; n /= 26) {
                text += QChar(static_cast<char16_t>(u'A' + (n + static_cast<int>(text.size()) * salt) % 26));
            }
            return text;
        };
        person.first = name(3);
        person.middle = i % 3 == 0 ? QString() : name(5);
        person.last = name(11);
        person.born = QDate(1900 + i % 151, 1 + i % 12, 1 + i % 28);
        person.bornText = person.born.toString(Qt::ISODate);
        const bool twoLines = kind == Kind::TwoLineNotes || i % 10 == 0;
        person.note = twoLines ? QStringLiteral("met at the fair\nasked again in May") : QString();
        person.added = added;
        person.used = added;
        if (kind == Kind::LaterFields) {
            person.original = QJsonObject{{QStringLiteral("photo"), QStringLiteral("photos/%1.png").arg(i)}};
        }
        people << person;
    }
    return people;
}

// Prints the figures of one file; non-zero when something failed.
int Measure(Kind kind, const char* title, int runs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people.json"));
    const QByteArray bytes = qx::PeopleJson(TenThousandPeople(kind));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fputs("could not write the people file\n", stderr);
            return 1;
        }
    }
    std::vector<double> reads, opens, keys, backs, firstSaves, saves;
    for (int run = 0; run < runs + 1; ++run) {
        // Each figure as the program meets it at its first use after start: a people file that has read
        // nothing yet.
        QElapsedTimer timer;
        timer.start();
        const qx::PeopleRead read = qx::PeopleFile(path).read();
        const double readMs = Ms(timer);
        if (!read.fine() || read.people.size() < 10'000) {
            std::fputs("the people file did not read back\n", stderr);
            return 1;
        }

        qx::PeopleFile windowsFile(path);
        timer.restart();
        auto* window =
            new qx::PeopleWindow(windowsFile, qx::kProgramRules, qx::StoppedClock(QDate(2026, 6, 1)));
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            return 1;
        }
        window->repaint();
        const double openMs = Ms(timer);

        auto* find = window->findChild<QLineEdit*>(QStringLiteral("filterBox"));
        if (find == nullptr) {
            return 1;
        }
        find->setFocus();
        timer.restart();
        QTest::keyClick(find, Qt::Key_A);
        QCoreApplication::processEvents();
        window->repaint();
        const double keyMs = Ms(timer);
        timer.restart();
        QTest::keyClick(find, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        window->repaint();
        const double backMs = Ms(timer);
        delete window;

        qx::Person one = read.people.at(run % read.people.size());
        one.note = QStringLiteral("seen again, run %1").arg(run);
        qx::PeopleFile savesFile(path);
        timer.restart();
        const qx::PeopleChange firstSave = savesFile.save(one);
        const double firstSaveMs = Ms(timer);
        one.note += QStringLiteral(", and again");
        timer.restart();
        const qx::PeopleChange save = savesFile.save(one);
        const double saveMs = Ms(timer);
        for (const qx::PeopleChange& saved : {firstSave, save}) {
            if (!saved.done) {
                std::fprintf(stderr, "saving one person failed: %s\n", qPrintable(saved.message));
                return 1;
            }
        }
        if (run > 0) {  // the first run warms the caches up
            reads.push_back(readMs);
            opens.push_back(openMs);
            keys.push_back(keyMs);
            backs.push_back(backMs);
            firstSaves.push_back(firstSaveMs);
            saves.push_back(saveMs);
        }
    }
    std::printf("People file of 10,000 people, %s (%.1f MB):\n", title, bytes.size() / 1e6);
    PrintFigure("  read", reads, "under 50 ms");
    PrintFigure("  People window opened and painted", opens, "under 100 ms");
    PrintFigure("  a keystroke in the find box, list painted", keys, "under 16 ms");
    PrintFigure("  Backspace in the find box, every person shown again", backs, "under 16 ms");
    PrintFigure("  one person saved, the first time (read, merged, written)", firstSaves, "under 50 ms");
    PrintFigure("  one person saved again", saves, "under 50 ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("qx-bench"));
    qx::MessageBox::setHook([](const qx::MessageRequest& request) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        std::exit(1);
        return QMessageBox::Ok;
    });
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    for (const auto& [kind, title] :
         {std::pair{Kind::Usual, "notes of one or two lines"},
          std::pair{Kind::TwoLineNotes, "every note of two lines"},
          std::pair{Kind::LaterFields, "every entry with a field of a later version"}}) {
        if (const int failed = Measure(kind, title, runs); failed != 0) {
            return failed;
        }
    }
    qx::MessageBox::clearHook();
    return 0;
}
