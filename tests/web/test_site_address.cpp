/*
 * Checks the program's web addresses byte for byte as a browser would receive them: the host, the
 * page addresses, percent encoding and the refer-a-friend address. The expected values are built
 * from the build's own configuration macros and compared with the std::string results of the
 * functions under test. Percent encoding is checked against a table of edge cases, and also
 * against Qt's encoder on generated texts, using a local UTF-8 converter that turns lone
 * surrogates into U+FFFD. The refer address is split back into its parameters and each one is
 * decoded.
 */
#include <QTest>
#include <QUrl>

#include <random>
#include <string>

#include "build_config.h"
#include "web/site_address.h"

using namespace qx;

// Lets SitePage serve as a column type in the data tables.
Q_DECLARE_METATYPE(qx::SitePage)

namespace {

// Turns the std::string results into QByteArray, so QCOMPARE shows the bytes when they differ.
QByteArray B(const std::string& text) {
    return QByteArray::fromStdString(text);
}
// The expected addresses come from the build's own branding (build_config.h), so a branded build passes too.
QByteArray Host() {
    return QByteArray(QX_SITE_HOST);
}
QByteArray ProductAddress() {
    return QByteArray(QX_SITE_SCHEME "://" QX_SITE_HOST "/" QX_PRODUCT_PATH);
}

// UTF-8 of a UTF-16 text as a browser would send it: an unpaired surrogate becomes U+FFFD (EF BF BD).
QByteArray Utf8(const QString& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A high surrogate directly followed by a low one is encoded together as one four-byte
        // character, and the loop skips the low unit.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // Any other surrogate becomes EF BF BD. For example, D83D D83D DE00 gives EF BF BD and
            // then F0 9F 98 80.
            out += "\xEF\xBF\xBD";
        } else {
            // Encodes a single non-surrogate unit as one to three bytes.
            out += QString(QChar(unit)).toUtf8();
        }
    }
    return out;
}

}  // namespace

class TestSiteAddress : public QObject {
    Q_OBJECT
private slots:
    void siteHost() {
        // The host is a plain name: the addresses below are built from it unescaped.
        QCOMPARE(QByteArray(SiteHost().data(), qsizetype(SiteHost().size())), Host());
        QVERIFY(!Host().isEmpty());
        for (const char c : Host()) {
            // Only ASCII letters, digits, '-' and '.' may appear, so the host needs no escaping.
            // The host is printed on failure.
            QVERIFY2((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '.',
                     Host().constData());
        }
        // The root address is just scheme, host and a slash.
        QCOMPARE(B(SiteRoot()), QByteArray(QX_SITE_SCHEME) + "://" + Host() + "/");
        // Byte for byte, one whole address as the browser receives it.
        QCOMPARE(B(SitePageUrl(SitePage::HomePage)),
                 QByteArray(QX_SITE_SCHEME "://" QX_SITE_HOST "/" QX_PRODUCT_PATH "ssd.php?page=home-page"));
    }

    // One row per page, each with the key its address must carry.
    void sitePageUrl_data() {
        QTest::addColumn<qx::SitePage>("page");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("home-page") << SitePage::HomePage << QByteArray("home-page");
        QTest::newRow("help-web-page") << SitePage::HelpWebPage << QByteArray("help-web-page");
        QTest::newRow("download-web-page") << SitePage::DownloadWebPage << QByteArray("download-web-page");
        QTest::newRow("donate") << SitePage::Donate << QByteArray("donate");
        QTest::newRow("co-brand") << SitePage::CoBrand << QByteArray("co-brand");
        QTest::newRow("fully-branded") << SitePage::FullyBranded << QByteArray("fully-branded");
        QTest::newRow("lunavesksoftwares") << SitePage::LunaveskSoftwares << QByteArray("lunavesksoftwares");
    }
    void sitePageUrl() {
        QFETCH(qx::SitePage, page);
        QFETCH(QByteArray, key);
        QCOMPARE(QByteArray(PageKey(page).data(), qsizetype(PageKey(page).size())), key);
        // The key is appended after "ssd.php?page=" without escaping.
        QCOMPARE(B(SitePageUrl(page)), ProductAddress() + "ssd.php?page=" + key);
    }

    // Only letters, digits and "-._~" stay as they are. Everything else becomes its UTF-8 bytes as
    // %XX with upper-case hex, including '%' itself: "%20" becomes "%2520". For example, U+20AC
    // has the UTF-8 bytes E2 82 AC, giving %E2%82%AC.
    void percentEncode_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("empty") << "" << QByteArray("");
        QTest::newRow("unreserved stay") << "AZaz09-._~" << QByteArray("AZaz09-._~");
        QTest::newRow("blanks") << " John  Smith " << QByteArray("%20John%20%20Smith%20");
        QTest::newRow("ampersand") << "Jane & John" << QByteArray("Jane%20%26%20John");
        QTest::newRow("hash") << "#1" << QByteArray("%231");
        QTest::newRow("percent") << "100%" << QByteArray("100%25");
        QTest::newRow("already encoded") << "%20" << QByteArray("%2520");
        QTest::newRow("plus") << "a+b" << QByteArray("a%2Bb");
        QTest::newRow("equals") << "taf1=x" << QByteArray("taf1%3Dx");
        QTest::newRow("CR LF") << "Your Message\r\n" << QByteArray("Your%20Message%0D%0A");
        QTest::newRow("address characters") << "a@b.c/?:;," << QByteArray("a%40b.c%2F%3F%3A%3B%2C");
        QTest::newRow("quotes and brackets") << "\"'<>" << QByteArray("%22%27%3C%3E");
        QTest::newRow("U+0000") << QString(QChar(0)) << QByteArray("%00");
        QTest::newRow("U+007F") << QString(QChar(0x7F)) << QByteArray("%7F");
        QTest::newRow("U+0080") << QString(QChar(0x80)) << QByteArray("%C2%80");
        QTest::newRow("e acute") << QString::fromUtf16(u"\u00E9") << QByteArray("%C3%A9");
        QTest::newRow("U+07FF") << QString(QChar(0x7FF)) << QByteArray("%DF%BF");
        QTest::newRow("U+0800") << QString(QChar(0x800)) << QByteArray("%E0%A0%80");
        QTest::newRow("euro sign") << QString::fromUtf16(u"\u20AC") << QByteArray("%E2%82%AC");
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << QByteArray("%EF%BF%BF");
        QTest::newRow("U+10000") << QString::fromUtf16(u"\U00010000") << QByteArray("%F0%90%80%80");
        QTest::newRow("U+1F600") << QString::fromUtf16(u"\U0001F600") << QByteArray("%F0%9F%98%80");
        QTest::newRow("U+10FFFF") << QString::fromUtf16(u"\U0010FFFF") << QByteArray("%F4%8F%BF%BF");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << QByteArray("%EF%BF%BD");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << QByteArray("%EF%BF%BD");
        QTest::newRow("high surrogate at the end")
            << QString("a") + QChar(0xD83D) << QByteArray("a%EF%BF%BD");
        QTest::newRow("high surrogate before a letter")
            << QString(QChar(0xD83D)) + "A" << QByteArray("%EF%BF%BDA");
        QTest::newRow("low before high")
            << QString(QChar(0xDE00)) + QChar(0xD83D) << QByteArray("%EF%BF%BD%EF%BF%BD");
        QTest::newRow("two highs, then a low")
            << QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00) << QByteArray("%EF%BF%BD%F0%9F%98%80");
    }
    void percentEncode() {
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        // The input goes in as UTF-16, so lone surrogates reach the encoder as they are.
        QCOMPARE(B(PercentEncode(value.toStdU16String())), encoded);
    }

    // Against Qt's own encoder over generated texts of every kind of UTF-16 unit.
    void percentEncodeMatchesQt() {
        // The fixed seed yields the same 5000 texts on every run, so a failure can be reproduced.
        std::mt19937 generator(20260);
        std::uniform_int_distribution<int> lengthOf(0, 12);
        // Kinds 0 to 2 give ASCII, about half of all units. Kind 3 gives any unit from 0x80 to
        // 0xFFFF, surrogates included. Kind 4 gives a lone surrogate, and kind 5 a surrogate pair
        // from one code point.
        std::uniform_int_distribution<int> kind(0, 5);
        std::uniform_int_distribution<int> ascii(0, 0x7F);
        std::uniform_int_distribution<int> bmp(0x80, 0xFFFF);
        std::uniform_int_distribution<int> surrogate(0xD800, 0xDFFF);
        std::uniform_int_distribution<int> astral(0x10000, 0x10FFFF);
        for (int n = 0; n < 5000; ++n) {
            QString text;
            for (int length = lengthOf(generator); length > 0; --length) {
                switch (kind(generator)) {
                    case 0:
                    case 1:
                    case 2:
                        text += QChar(ascii(generator));
                        break;
                    case 3:
                        text += QChar(bmp(generator));
                        break;
                    case 4:
                        text += QChar(surrogate(generator));
                        break;
                    default:
                        text += QString::fromUcs4(std::u32string(1, char32_t(astral(generator))).c_str(), 1);
                        break;
                }
            }
            // Utf8 replaces lone surrogates first, so Qt encodes the same characters the function
            // should. Qt's default set of characters left unescaped is the same letters, digits
            // and "-._~".
            const QByteArray expected = QUrl::toPercentEncoding(QString::fromUtf8(Utf8(text)));
            const QByteArray got = B(PercentEncode(text.toStdU16String()));
            if (got != expected) {
                // The failing input is shown as its UTF-8 bytes in hex, next to both encodings.
                QFAIL(qPrintable(QStringLiteral("%1: got %2, wanted %3")
                                     .arg(QString::fromLatin1(Utf8(text).toHex(' ')),
                                          QString::fromLatin1(got), QString::fromLatin1(expected))));
            }
        }
    }

    void referAddress_data() {
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<QString>("senderEmail");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QByteArray>("query");  // everything after "ssd.php?page=qxlv-refer-a-friend"
        // taf6 is always the product address itself, percent-encoded like every other value.
        const QByteArray taf6 = "&taf6=" + QUrl::toPercentEncoding(QString::fromLatin1(ProductAddress()));
        QTest::newRow("plain") << "Jane Doe"
                               << "jane@example.com"
                               << "Your Message\r\n"
                               << "John Roe"
                               << "john@example.org"
                               << "&taf1=Jane%20Doe&taf2=jane%40example.com&taf3=Your%20Message%0D%0A"
                                  "&taf4=John%20Roe&taf5=john%40example.org" +
                                      taf6;
        // Characters that mean something in a query stay inside their own value. A message that
        // looks like further parameters and a fragment ends up wholly within taf3.
        QTest::newRow("query characters") << "Jane & John"
                                          << "a+b@example.com"
                                          << "x=1&taf6=http://evil.example/#top"
                                          << "100% sure?"
                                          << "c@d.e"
                                          << "&taf1=Jane%20%26%20John&taf2=a%2Bb%40example.com"
                                             "&taf3=x%3D1%26taf6%3Dhttp%3A%2F%2Fevil.example%2F%23top"
                                             "&taf4=100%25%20sure%3F&taf5=c%40d.e" +
                                                 taf6;
        // A lone surrogate at the end of the message becomes %EF%BF%BD, and characters beyond the
        // BMP become four escaped bytes.
        QTest::newRow("beyond ASCII")
            << QString::fromUtf16(u"Zo\u00EB \U0001F600") << QString::fromUtf16(u"j\u00F6rg@b\u00FCcher.de")
            << QString("line 1\r\nline 2") + QChar(0xD800) << QString::fromUtf16(u"\u674E\u56DB") << "x@y.z"
            << "&taf1=Zo%C3%AB%20%F0%9F%98%80&taf2=j%C3%B6rg%40b%C3%BCcher.de"
               "&taf3=line%201%0D%0Aline%202%EF%BF%BD&taf4=%E6%9D%8E%E5%9B%9B&taf5=x%40y.z" +
                   taf6;
        // Empty inputs keep all five keys, each with an empty value.
        QTest::newRow("empty values") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "&taf1=&taf2=&taf3=&taf4=&taf5=" + taf6;
    }
    void referAddress() {
        QFETCH(QString, senderName);
        QFETCH(QString, senderEmail);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QByteArray, query);
        // ReferValues takes sender name, sender address, message, friend name and friend address
        // in that order, matching taf1 to taf5.
        const ReferValues values{senderName.toStdU16String(), senderEmail.toStdU16String(),
                                 message.toStdU16String(), friendName.toStdU16String(),
                                 friendEmail.toStdU16String()};
        const QByteArray address = B(ReferAddress(values));
        const QByteArray head = ProductAddress() + "ssd.php?page=qxlv-refer-a-friend";
        QCOMPARE(address, head + query);

        // Nothing in the address but printable ASCII without blanks, and no fragment.
        for (const char c : address) {
            // The checked range excludes space and control bytes as well as everything beyond
            // ASCII.
            QVERIFY2(c > 0x20 && c < 0x7F && c != '#', address.constData());
        }

        // Read back: exactly the seven parameters in order, each value decoding to the UTF-8 of its input.
        const QList<QByteArray> parameters = address.mid(address.indexOf('?') + 1).split('&');
        QCOMPARE(parameters.size(), 7);
        QCOMPARE(parameters[0], QByteArray("page=qxlv-refer-a-friend"));
        const QByteArray inputs[] = {Utf8(senderName), Utf8(senderEmail), Utf8(message),
                                     Utf8(friendName), Utf8(friendEmail), ProductAddress()};
        for (int i = 0; i < 6; ++i) {
            const QByteArray parameter = parameters[i + 1];
            const QByteArray key = "taf" + QByteArray::number(i + 1) + "=";
            QVERIFY2(parameter.startsWith(key), parameter.constData());
            const QByteArray value = parameter.mid(key.size());
            // An '=' left in a value would mean an unescaped character had split it.
            QVERIFY(!value.contains('='));
            // Decoding gives back the UTF-8 of each input, with lone surrogates as U+FFFD.
            QCOMPARE(QByteArray::fromPercentEncoding(value), inputs[i]);
        }
    }
};

// The address functions need no application object, so no QApplication is created.
QTEST_APPLESS_MAIN(TestSiteAddress)
#include "test_site_address.moc"
