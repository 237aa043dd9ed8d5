// A browser that keeps the addresses it is sent, and a station whose desktop opener is a script of the
// test's.
#pragma once

#include "platform/browser.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace fichero {

class RecordedBrowser : public Browser {
public:
    void open(const QString& address) override { opened << address; }

    QStringList opened;
};

// While it lives, the programs on the path are `xdg-open`, running `script` with /bin/sh, or none at all.
class OpenerOnPath {
public:
    explicit OpenerOnPath(const QByteArray& script = {}) : path_(qgetenv("PATH")) {
        if (!script.isNull()) {
            QFile opener(folder_.filePath("xdg-open"));
            opener.open(QIODevice::WriteOnly);
            opener.write("#!/bin/sh\n" + script + '\n');
            opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(folder_.path()));
    }
    ~OpenerOnPath() { qputenv("PATH", path_); }
    OpenerOnPath(const OpenerOnPath&) = delete;
    OpenerOnPath& operator=(const OpenerOnPath&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

} // namespace fichero
