// A panel that shows one part of a student's record.
#pragma once

#include "enrollment/record.h"
#include "ui/exchange.h"

#include <QGroupBox>

namespace fichero {

class RecordPanel : public QGroupBox {
public:
    // Sets every box that has a column; an empty record clears them.
    void showRecord(StudentRecord record) { exchange(Exchange(Exchange::ToScreen), record); }

    // Writes the panel's part into `record`, texts trimmed and in capitals, and leaves the rest alone.
    void gather(StudentRecord& record) { exchange(Exchange(Exchange::FromScreen), record); }

protected:
    RecordPanel(const QString& name, const QString& title) : QGroupBox(title) { setObjectName(name); }

    virtual void exchange(const Exchange& tie, StudentRecord& record) = 0;
};

} // namespace fichero
