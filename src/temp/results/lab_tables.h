// The tables that carry a laboratory result to the web: the laboratory's, the institute's and the web's.
#pragma once

#include "data/table.h"
#include "temp/results/result_name.h"

namespace fichero::lab {

inline constexpr int fileNameWidth = 100;

// The values of `interno`, and of `tienepdf`.
inline constexpr qint64 waitsForWebIndex = 0;
inline constexpr qint64 inWebIndex = 15;
inline const QString waitsForList = "T";
inline const QString listPublished = "I";

struct ResultFile : Petition {
    qint64 asocia = 0;
    qint64 interno = waitsForWebIndex;
    QString nombre = " ";
    QDate feccon;
    QString tienepdf = waitsForList;
    QString nompdf;
    qint64 tipexarow = 0;
};

struct Exam : Petition {
    QString descrip;
    QString codigo;
    QDate feccon;
    QString marcado;
};

struct LabReport : Petition {
    QString informado;
};

struct WebFile : ResultFile {
    QString rutvale;
};

struct WebExamList {
    QString rutvale;
    QString examenes;
    qint64 omega = 0;
    QDate fecha;
};

const Table<ResultFile>& pdfresul();
const Table<Exam>& tipexa();
const Table<LabReport>& examen();

const Table<Exam>& instituteTipexa();

const Table<WebFile>& webPdfresul();
const Table<WebExamList>& filtro();

} // namespace fichero::lab
