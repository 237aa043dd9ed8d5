// What a window shows while an embedded database that another program is writing keeps its action waiting.
#pragma once

#include "data/connection.h"
#include "data/source.h"

#include <QLabel>

#include <memory>

namespace fichero {

// A wait cursor and a note that names the database, over the window; the windows go on painting meanwhile,
// though they take no keys or clicks. After the installation's patience the action is given up.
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
    std::chrono::seconds limit_{};
};

} // namespace fichero
