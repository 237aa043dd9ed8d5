// What a window shows while another program that is writing a database keeps its action waiting.
#pragma once

#include "data/connection.h"
#include "data/source.h"

#include <QLabel>

#include <memory>

namespace fichero {

// A wait cursor and a note that names the database, over the window; the windows go on painting meanwhile.
// Keys, clicks and the window manager's close are dropped, not kept for later: the action under way must not
// be closed under itself or started again. After the installation's patience it is given up.
class WaitingSign : public Patience {
public:
    explicit WaitingSign(const Installation& installation) : installation_(installation) {}
    ~WaitingSign() override;
    WaitingSign(const WaitingSign&) = delete;
    WaitingSign& operator=(const WaitingSign&) = delete;

    bool wait(Db db, std::chrono::milliseconds waited) override;
    void endWait(Db db) override;

private:
    const Installation& installation_;
    std::unique_ptr<QLabel> note_;
    std::unique_ptr<QObject> shield_;
    std::chrono::seconds limit_{};
};

} // namespace fichero
