// The Chilean identity number, held everywhere as the 12-character text "99.999.999-X".
#pragma once

#include <QHash>
#include <QString>

namespace fichero {

inline constexpr int rutLength = 12;

// The modulo-11 check character of a RUT. A position that holds no digit counts as 0.
QChar DigitoRut(const QString& rut);

// False only for a complete RUT with a wrong check character: an incomplete one is not tested.
bool passesRutCheck(const QString& rut);

// A RUT without a single digit names nobody: nothing is found or written by it. That is the empty and the
// blank RUT, the bare mask of a box where nothing was typed, "  .   .   -", as older rows hold it, and a
// word typed in its place, such as "SIN RUT".
bool isEmptyRut(const QString& rut);

// What tells two RUTs apart, trimmed and in capitals. The servers take "k" for "K", so one person's RUT may
// be stored either way: rows read from two sources are matched on this.
QString rutKey(const QString& rut);

// The two spellings under which a RUT may be stored: with a capital "K", and with a lower-case "k". The
// text is otherwise left as it is, so that a stored one is found again as it stands.
QString rutWithCapitalK(const QString& rut);
QString rutWithSmallK(const QString& rut);

// Values held by RUT, found under either spelling of it. An empty RUT is nobody's: nothing is found by it.
template <class T>
class ByRut {
public:
    T& operator[](const QString& rut) { return held_[rutKey(rut)]; }
    // A default T where none is held.
    T value(const QString& rut) const {
        const T* held = find(rut);
        return held == nullptr ? T() : *held;
    }
    const T* find(const QString& rut) const {
        const auto found = held_.constFind(rutKey(rut));
        return found == held_.cend() || isEmptyRut(found.key()) ? nullptr : &*found;
    }
    bool contains(const QString& rut) const { return find(rut) != nullptr; }
    void insert(const QString& rut, T value) { held_.insert(rutKey(rut), std::move(value)); }
    void remove(const QString& rut) { held_.remove(rutKey(rut)); }

private:
    QHash<QString, T> held_;
};

// In capitals, and in the 12-character form if it was written without dots, with or without its dash.
QString normalisedRut(const QString& written);

} // namespace fichero
