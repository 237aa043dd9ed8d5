#include "office/tables.h"
#include "start/areas/area.h"

namespace fichero {

Area officeArea() {
    return {
        .tables = {{Db::colegio,
                    {paramuf(), arancelanual(), becados(), repitente(), protestos(), retirados(), extras(),
                     ficha(), cheques(), becas(), contratos(), boletas(), credito(), cursos(),
                     cursoformados(), correlavanza(), office::exaacceso(), bancos()}}},
    };
}

} // namespace fichero
