// The fixture of the programs that work on files: paths are relative to the installation's folder.
#pragma once

#include "platform/files.h"
#include "support/installation_test.h"

namespace fichero {

class BatchFilesTest : public InstallationTest {
protected:
    // The station's real printer stays out of it: `lpstat` and `lp` are scripts in `bin`.
    explicit BatchFilesTest(const std::vector<Db>& used) : InstallationTest(used) {
        qputenv("PATH", home.filePath("bin").toUtf8() + ':' + searchPath_);
        putProgram("lpstat", "echo no system default destination");
    }
    ~BatchFilesTest() override { qputenv("PATH", searchPath_); }

    void put(const QString& path, const QByteArray& content = "PDF") {
        writeFile(home.filePath(path), content);
    }
    void putProgram(const QString& name, const QByteArray& script) {
        put("bin/" + name, "#!/bin/sh\n" + script);
        QFile::setPermissions(home.filePath("bin/" + name),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }
    QString contentOf(const QString& path) { return QString::fromUtf8(readFile(home.filePath(path))); }
    bool exists(const QString& path) { return QFile::exists(home.filePath(path)); }
    QStringList filesIn(const QString& folder) { return QDir(home.filePath(folder)).entryList(QDir::Files); }

    // The real program, for what it says on standard error.
    Outcome lote(const QString& name) { return runFichero(home.path(), {"lote", name}); }

private:
    QByteArray searchPath_ = qgetenv("PATH");
};

} // namespace fichero
