// Names as they arrive from pasting: a million characters, combining marks, right-to-left text, NUL
// characters and unpaired surrogates. Each gives its number straight away and only A..Z count.

#include <QString>
#include <QTest>
#include <chrono>
#include <string_view>

#include "essence/essence.h"
#include "odd_text.h"

using qx::test::kMillion;
using qx::test::Repeated;

namespace {

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::chrono::year_month_day Today(int year) {
    return {std::chrono::year{year}, std::chrono::December, std::chrono::day{31}};
}

}  // namespace

class TestOddNames : public QObject {
    Q_OBJECT
private slots:
    // Exact transits for names whose ruling letter can be worked out by hand.
    void transitOfOddName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("transit");

        // A..I repeated: offsets 0,1,3,6,10,15,21,28,36 and the run starts again at 45; F rules at 150.
        QTest::newRow("million capitals, age 150") << Repeated(u"ABCDEFGHI"_qs, kMillion) << 150 << 6;
        QTest::newRow("million capitals, age 0") << Repeated(u"ABCDEFGHI"_qs, kMillion) << 0 << 1;
        // Only the last of a million characters counts: R (9) rules every year.
        const QString lastOnly = Repeated(u"x"_qs, kMillion - 1) + u'R';
        QTest::newRow("million, one letter at the end, age 150") << lastOnly << 150 << 9;
        QTest::newRow("million, one letter at the end, age 0") << lastOnly << 0 << 9;
        QTest::newRow("million, one letter at the end, born later") << lastOnly << -1 << 0;
        // JOHN (offsets 0,1,7,15, total 20) over and over: at 30 the second H rules, as for JOHN alone.
        QTest::newRow("JOHN 200,000 times, age 30") << Repeated(u"JOHN "_qs, kMillion) << 30 << 8;
        QTest::newRow("million lower-case letters") << Repeated(u"abc"_qs, kMillion) << 150 << 0;
        QTest::newRow("million blanks around one letter")
            << Repeated(u" "_qs, kMillion / 2) + u'W' + Repeated(u" "_qs, kMillion / 2) << 150 << 5;
        QTest::newRow("million NUL characters") << QString(kMillion, QChar(u'\0')) << 150 << 0;
        QTest::newRow("million lone high surrogates") << QString(kMillion, QChar(u'\xD800')) << 75 << 0;

        QTest::newRow("only combining marks") << u"\u0301\u0308\u0327\u20DD"_qs << 40 << 0;
        // Decomposed letters: the base capital counts, the mark does not; a precomposed É is not A..Z.
        QTest::newRow("E + acute, VE") << u"E\u0301VE"_qs << 0 << 5;
        QTest::newRow("precomposed E acute first") << u"\u00C9VE"_qs << 0 << 4;
        QTest::newRow("ten thousand marks on one letter")
            << u"Z"_qs + Repeated(u"\u0301"_qs, 10'000) << 99 << 8;

        QTest::newRow("Hebrew") << u"\u05D3\u05D5\u05D3"_qs << 30 << 0;
        QTest::newRow("Arabic with tatweel") << u"\u0645\u0640\u062D\u0645\u062F"_qs << 30 << 0;
        // Letters keep their typed (logical) order whatever a direction override does to the picture.
        QTest::newRow("right-to-left override before JOHN") << u"\u202EJOHN\u202C"_qs << 30 << 8;
        QTest::newRow("right-to-left marks between letters") << u"J\u200FO\u200FH\u200FN"_qs << 30 << 8;

        QTest::newRow("NUL inside") << u"JO\0HN"_qs << 30 << 8;
        QTest::newRow("NUL first") << u"\0JOHN"_qs << 0 << 1;
        QTest::newRow("lone high surrogate first") << u"\xD800JOHN"_qs << 30 << 8;
        QTest::newRow("lone low surrogate last") << u"JOHN\xDC00"_qs << 30 << 8;
        QTest::newRow("surrogates reversed") << u"J\xDC00\xD800OHN"_qs << 30 << 8;
        // Mathematical bold capital A (a surrogate pair) is not the capital A.
        QTest::newRow("mathematical capitals") << u"\U0001D400\U0001D401B"_qs << 0 << 2;
    }
    void transitOfOddName() {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(int, transit);
        QCOMPARE(qx::NameTransit(View(name), static_cast<std::int16_t>(age)), transit);
    }

    // Whatever else a pasted name holds, it reckons like the same name with only its capitals, at every age
    // the year list can give.
    void oddCharactersAreIgnoredAtEveryAge_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capitalsOnly");

        QTest::newRow("combining marks") << u"MA\u0308RI\u0301A\u0327"_qs << u"MARIA"_qs;
        QTest::newRow("Hebrew around Latin") << u"\u05E9SARAH\u05DC"_qs << u"SARAH"_qs;
        QTest::newRow("bidi controls") << u"\u202BLE\u200EILA\u202C\u2067"_qs << u"LEILA"_qs;
        QTest::newRow("NULs") << u"\0Q\0U\0I\0N\0N\0"_qs << u"QUINN"_qs;
        QTest::newRow("lone surrogates") << u"\xDBFFX\xDC00"
                                            u"AVIER\xD800"_qs
                                         << u"XAVIER"_qs;
        QTest::newRow("emoji and pairs") << u"\U0001F600ZOE\U0001D400"_qs << u"ZOE"_qs;
        QTest::newRow("tabs and line breaks") << u"\tVAN\r\nDYKE\n"_qs << u"VANDYKE"_qs;
    }
    void oddCharactersAreIgnoredAtEveryAge() {
        QFETCH(QString, name);
        QFETCH(QString, capitalsOnly);
        for (int age = -150; age <= 150; ++age) {
            const auto a = static_cast<std::int16_t>(age);
            QCOMPARE(qx::NameTransit(View(name), a), qx::NameTransit(View(capitalsOnly), a));
        }
    }

    // The whole reckoning with three pasted names of a million characters each.
    void millionCharacterNamesGiveTheirNumber() {
        const QString first = Repeated(u"ABCDEFGHI"_qs, kMillion);      // F (6) at 150
        const QString middle = Repeated(u"x"_qs, kMillion - 1) + u'R';  // R (9)
        const QString last = Repeated(u"JOHN "_qs, kMillion);           // at 150: 150 mod 20 = 10, H (8)
        // 6 + 9 + 8 = 23, reduced to 5.
        QCOMPARE(qx::ComputeEssenceCycleNumber(View(first), View(middle), View(last), u"1900", Today(2050)),
                 5);
        // Born after today: no letter is taken.
        QCOMPARE(qx::ComputeEssenceCycleNumber(View(first), View(middle), View(last), u"2050", Today(1900)),
                 0);
    }

    // A birth-year text that is not a year from the list gives a number all the same, 0 to 9.
    void oddBirthYearTextsGiveANumber_data() {
        QTest::addColumn<QString>("birthYear");
        QTest::newRow("empty") << QString();
        QTest::newRow("NUL") << QString(1, QChar(u'\0'));
        QTest::newRow("NUL after digits") << u"1950\0"_qs;
        QTest::newRow("full-width digits") << u"\uFF11\uFF19\uFF15\uFF10"_qs;
        QTest::newRow("Arabic-Indic digits") << u"\u0661\u0669\u0665\u0660"_qs;
        QTest::newRow("lone surrogate") << u"19\xD800"_qs;
        QTest::newRow("million digits") << Repeated(u"9"_qs, kMillion);
        QTest::newRow("sign") << u"-1950"_qs;
        QTest::newRow("right-to-left override") << u"\u202E0591"_qs;
    }
    void oddBirthYearTextsGiveANumber() {
        QFETCH(QString, birthYear);
        const int number =
            qx::ComputeEssenceCycleNumber(u"JOHN", u"", u"SMITH", View(birthYear), Today(2025));
        QVERIFY2(number >= 0 && number <= 9, qPrintable(QString::number(number)));
    }
};

QTEST_APPLESS_MAIN(TestOddNames)
#include "test_odd_names.moc"
