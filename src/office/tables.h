// The school database's tables of the enrollment office: fees, student lists, payments and instalments.
#pragma once

#include "data/database.h"
#include "enrollment/record.h"

namespace fichero {

// `paga`: what a payment, a cheque or a receipt is for.
namespace kind {
inline const QString enrollmentFee = "MAT";
inline const QString annualFee = "ANU";
} // namespace kind

struct UfValue {
    QDate fecha;
    Decimal uf; // in pesos
};
const Table<UfValue>& paramuf();

struct Tariff {
    QString ano;
    Decimal basicauf, mediauf; // the annual fee of each level, in UF
};
const Table<Tariff>& arancelanual();

struct Scholarship {
    QString rut;
    QString ano;
    Decimal porcen;
    QString vulner; // "S" for a vulnerable student
    QString nombeca;
};
const Table<Scholarship>& becados();

struct ListedStudent {
    QString rut;
};
const Table<ListedStudent>& repitente(); // repeats the course, in every year
const Table<ListedStudent>& protestos(); // the family has bounced cheques

struct WithdrawnStudent {
    QString ano;
    QString rut;
};
const Table<WithdrawnStudent>& retirados();

// The fee of one enrollment, and how it will be paid.
struct FeePlan {
    qint64 unico = 0;
    QString ano;
    QString rutalum;
    QString patalum, matalum, nomalum;
    QString contado = "N", concheq = "N", concup = "S"; // in cash, by cheques, by coupon book
    qint64 diapago = 0, cantcuotas = 0;
    QString curso;
    Decimal menbasica, anubasica, menmedia, anumedia; // monthly and annual pesos of each level
    Decimal apagar, menporcen, final;                 // the course's fee, the discount in %, what is left
    Decimal valmatricula;
    Decimal ufanubas, ufanumed;
    QDate fecufdia;
    Decimal ufdia;
    QString ensenanza; // "B" or "M"
    QString rutcajero, nomcajero;
    QString nuevo = "N"; // "S" for a new student
    QString nulo = marker::live;
};
const Table<FeePlan>& extras();

// What a row of `ficha` and a row of `cheques` both say: whose it is, and who recorded it.
struct PaymentEntry {
    qint64 unico = 0;
    QString ano;
    QString paga;
    QString rutalum;
    QString patalum, matalum, nomalum;
    qint64 reserva1 = 0;
    QDate fecreserva;
    QDate fecingreso;
    QString rutcajero, nomcajero;
    QString nulo = marker::live;
};

struct Payment : PaymentEntry {
    Decimal efectivo, cheques, tcredito, tdebito;
    Decimal porcen;
    qint64 reserva2 = 0, reserva3 = 0;
};
const Table<Payment>& ficha();

// What is done with a cheque after it was handed in is recorded outside this program.
struct ChequeFollowUp {
    static inline const QString recorded = "1";
    static inline const QString voided = "6";

    QString estado = recorded;
    QDate fecha1, fecha2, fecha3, fecha4, fecha5;
    qint64 reserva2 = 0;
    QString marca;
    qint64 reserva3 = 0;
    QDate fecha6;
};

struct Cheque : PaymentEntry, ChequeFollowUp {
    qint64 nroche = 0;
    QDate fecche; // when it falls due
    QString tipche;
    QString banche;
    Decimal valche;
    QString plache;
};
const Table<Cheque>& cheques();

struct AppliedScholarship {
    qint64 unico = 0;
    QString ano;
    QString nombeca;
    Decimal porcen;
    QString observa;
    QString nulo = marker::live;
};
const Table<AppliedScholarship>& becas();

struct Contract {
    qint64 unico = 0;
    QString ano;
    qint64 nrocontrato = 0;
    QDate fecontrato;
    QString curso;
    QString rutalu, nomalu, rutapo, nomapo;
    Decimal basica; // the enrollment fee
    Decimal ufanual, ufdsctobeca, ufdsctootros, ufapagar;
    QString tippago;
    qint64 dia = 0, cuotas = 0;
    Decimal porcenbec, porcenotrbec;
    qint64 bolbas = 0, bolanu = 0;
    Decimal anualpesos;
    QString nulo = marker::live;
};
const Table<Contract>& contratos();

struct Receipt {
    // Its payment changed after it was issued, and a receipt of its own was issued for the new one.
    static inline const QString annulled = "A";

    qint64 unico = 0;
    QString ano;
    QString paga;
    qint64 nboleta = 0;
    QDate fecbol;
    QString nulo = marker::live;
};
const Table<Receipt>& boletas();

// What a receipt says, kept under its number, so that a copy of it says the same.
struct ReceiptText {
    qint64 nboleta = 0;
    QDate fecbol;
    qint64 unico = 0;
    QString ano;
    QString paga;
    QString rutalu, nomalu, curso, rutapo, nomapo;
    Decimal monto;
    QString rutcajero, nomcajero;
};
const Table<ReceiptText>& boletasemitidas();

struct Instalment {
    QString rut;
    QString ano;
    qint64 cuota = 0;
    QString cuotade; // its place in the series, as "3 de 10"
    QDate fecven;
    Decimal valcuo;
    QString pagado; // "N" while unpaid
    Decimal saldo, totpagado;
    qint64 unico = 0;
};
const Table<Instalment>& credito();

struct ReportedSection {
    QString curso, letra;
    qint64 correl = 0; // display order
};
const Table<ReportedSection>& cursos();

struct SectionMember {
    QString ano;
    QString rutalum;
    QString cursos, letra;
    QString apepat, apemat, nombres;
};
const Table<SectionMember>& cursoformados();

// The last enrollment id that the office gave.
const Table<Counter>& correlavanza();

struct OfficeOperator {
    QString rut;
    QString nomfun;
    QString apodo; // the role
};
// The referral portal's database has a table of the same name.
namespace office {
const Table<OfficeOperator>& exaacceso();
}

struct Bank {
    QString nombre;
};
const Table<Bank>& bancos();

} // namespace fichero
