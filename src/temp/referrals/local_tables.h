// The local tables of the referral programs.
#pragma once

#include "referrals/centre_tables.h"
#include "referrals/web_tables.h"

namespace fichero {

// The local copy of a RIS row. `rowid` holds the agreement's code on the agreement's exams.
struct LocalRisExam : RisExam {
    qint64 corpora = 0; // the same mark in an older form of the copy, which the operator may bring
};
const Table<LocalRisExam>& localRisclinica();

// One row for each combined run that ran to its end.
const Table<StepRun>& registros();

// A referral that is still pending.
struct PendingReferral {
    QString rut;
    QDate fecing;
    QString codigo;
    QString esta; // "XX" once the exam was found done
};
const Table<PendingReferral>& faltan();

// The clinic users to create.
const Table<PortalUser>& resacceso();

} // namespace fichero
