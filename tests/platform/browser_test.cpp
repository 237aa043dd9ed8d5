#include "core/failure.h"
#include "platform/browser.h"
#include "support/printers.h"
#include "support/programs.h"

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
        SystemBrowser browser(launch, 0ms);
        browser.open("http://visor?user_name=a&password=secreta");
        EXPECT_FALSE(page.toString().contains("secreta"));
        EXPECT_EQ(runProgram("stat", {"-c", "%a", page.toLocalFile()}).out, "600\n");
        EXPECT_THAT(runProgram("cat", {page.toLocalFile()}).out,
                    HasText("content=\"0;url=http://visor?user_name=a&amp;password=secreta\""));
    }
    EXPECT_FALSE(QFile::exists(page.toLocalFile()));

    starts = false;
    SystemBrowser missing(launch);
    EXPECT_THROW(missing.open("http://visor"), Failure);
    EXPECT_FALSE(QFile::exists(page.toLocalFile()));
}

} // namespace
} // namespace fichero
