// Opening a web address in the station's own browser.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>

namespace fichero {

class Browser {
public:
    virtual ~Browser() = default;

    // Each call opens a window or tab, which the program neither holds nor closes. Throws a Failure.
    virtual void open(const QString& address) = 0;
};

// An address may hold a password, and anybody on the station can read a process's arguments. So the browser
// is started on a page that only this user can read, which sends it on and is removed soon after.
class SystemBrowser : public Browser {
public:
    // Hands the page to a browser; false if none took it.
    using Launch = std::function<bool(const QUrl& page)>;

    // Without a launch of its own, the page goes to the desktop's opener, which has `timeToStart` to fail
    // before the browser counts as started.
    explicit SystemBrowser(Launch launch = {},
                           std::chrono::milliseconds timeToRead = std::chrono::seconds(20),
                           std::chrono::milliseconds timeToStart = std::chrono::seconds(3))
        : launch_(std::move(launch)), timeToRead_(timeToRead), timeToStart_(timeToStart) {}
    // Waits until a browser that is only just starting has had its time.
    ~SystemBrowser() override;

    void open(const QString& address) override;

private:
    bool openOnDesktop(const QUrl& page);

    Launch launch_;
    std::chrono::milliseconds timeToRead_;
    std::chrono::milliseconds timeToStart_;
    QDeadlineTimer lastPageRead_;
    QObject pages_; // owns those not yet removed, and the openers still running
};

} // namespace fichero
