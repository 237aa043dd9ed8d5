/*
 * Tests how SystemBrowser opens an address: it writes a small page that redirects there and hands
 * over the page's file in place of the address. One test replaces the launcher with a lambda, the
 * other puts a script on the path as xdg-open.
 */
#include "core/failure.h"
#include "platform/browser.h"
#include "support/browser.h"
#include "support/printers.h"
#include "support/programs.h"

#include <QThread>

namespace fichero {
namespace {

using namespace std::chrono_literals;

TEST(SystemBrowser, HandsTheAddressOverInAPrivatePageThatDoesNotStay) {
    QUrl page;
    bool starts = true;
    const auto launch = [&](const QUrl& url) {
        page = url;
        return starts;
    };
    {
        // The block ends the browser's life, and the page must go with it.
        SystemBrowser browser(launch, 0ms);
        browser.open("http://visor?user_name=a&password=secreta");
        // The password may stand in the page, which mode 600 keeps to its owner, but not in what
        // the launcher receives.
        EXPECT_FALSE(page.toString().contains("secreta"));
        EXPECT_EQ(runProgram("stat", {"-c", "%a", page.toLocalFile()}).out, "600\n");
        EXPECT_THAT(runProgram("cat", {page.toLocalFile()}).out,
                    HasText("content=\"0;url=http://visor?user_name=a&amp;password=secreta\""));
    }
    EXPECT_FALSE(QFile::exists(page.toLocalFile()));

    starts = false;
    SystemBrowser missing(launch);
    EXPECT_THROW(missing.open("http://visor"), Failure);
    // After a failed launch the page is gone while the browser object still lives.
    EXPECT_FALSE(QFile::exists(page.toLocalFile()));
}

TEST(SystemBrowser, SaysWhatToSetWhenTheStationHasNoBrowser) {
    // $0 is the script's own path, so the copy lands beside it as xdg-open.page.
    const QByteArray handOver = "/bin/cp \"$1\" \"$0.page\"";
    const struct {
        const char* station;
        QByteArray opener; // none at all if null
        bool opens;
    } cases[]{
        {"no opener", {}, false},
        {"no browser", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
        {"a browser that takes the page", handOver, true},
        {"a browser that starts in the foreground", handOver + "; exec /bin/sleep 30", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        const OpenerOnPath station(c.opener);
        SystemBrowser browser({}, 0ms, 2s);
        try {
            browser.open("http://visor?accession_number=7");
            EXPECT_TRUE(c.opens);
            QFile page(station.filePath("xdg-open.page"));
            // Another process makes the copy, so the test waits for it, up to 100 × 50 ms = 5 s.
            for (int tries = 0; tries < 100 && !page.exists(); ++tries)
                QThread::msleep(50);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            EXPECT_THAT(QString(page.readAll()), HasText("url=http://visor?accession_number=7"));
        } catch (const Failure& failure) {
            EXPECT_FALSE(c.opens);
            EXPECT_EQ(failure.text(), "No se pudo abrir el navegador.");
            EXPECT_THAT(failure.detail(), HasText("elíjalo como navegador predeterminado del equipo"));
        }
    }
}

} // namespace
} // namespace fichero
