// The tables of the re-print steps: three local ones, and the mail queue in the centre's database.
#pragma once

#include "data/table.h"

namespace fichero {

inline constexpr int printLineWidth = 500;

// Each is "SI" while its step works.
struct StepFlags {
    QString grabapdf = "NO";
    QString ejecutabat = "NO";
    QString enviares = "NO";
    QString cierracmd = "NO";
};

struct ReprintEntry {
    QString original;  // the report
    QString comoqueda; // the batch file that prints it
    QString finalpdf;  // the print
    QString cargo = "NO";
    QString enviados = "NO";
    qint64 puntero = 0;
    qint64 numris = 0;
};

struct PrintLine {
    QString nombre;
};

struct QueuedMail {
    qint64 numpacs = 0;
    QString pegado;
};

const Table<StepFlags>& bandera();
const Table<ReprintEntry>& controlpdf();
const Table<PrintLine>& tabla1();
const Table<QueuedMail>& vacorreo();

} // namespace fichero
