// The centre's price lists and insurers, and the local tables of the programs that work on them.
#pragma once

#include "data/table.h"

namespace fichero {

// An exam's price in one list.
struct Price {
    QString tipo; // the list's code
    QString plans;
    QString codigo;
    QString fonasa, consalud;
    QString descrip;
    Decimal valor;
    QString cual;
    QString tipval; // "W" on a price from the tariff
};
const Table<Price>& precios();

struct Insurer {
    qint64 codisa = 0;
    QString nomisa;
};
const Table<Insurer>& isapre();

// The tables from here on are local.

struct TariffPrice {
    QString codigo;
    Decimal val2022; // 0 leaves the price as it is
};
const Table<TariffPrice>& fonasa2022();

// The medical institute's fee for an exam, and the price table that it is copied into.
struct InstituteFee {
    QString codigo, descrip;
    Decimal valor;
    qint64 numero = 0;
    QString libre;
};
const Table<InstituteFee>& rexapar();
const Table<InstituteFee>& rprecios();

struct ExamToNumber {
    QString rut;
    QDate feccon;
    QString codigo;
    qint64 npeticion = 0; // the accession number of its images
};
const Table<ExamToNumber>& brenzi();

// One insurer's exams in one month.
struct InsurerMonth {
    QString ano;
    qint64 mes = 0;
    qint64 codisa = 0;
    QString isapre;
    qint64 realizados = 0, pacientes = 0, pesos = 0;
};
const Table<InsurerMonth>& okey();

} // namespace fichero
