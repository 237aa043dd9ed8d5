/*
 * Makes the result mail program that sends through `providerA`.
 */
#include "temp/results/messaging.h"

namespace fichero {

BatchProgram vamos() {
    return resultMailProgram("vamos", providerA);
}

} // namespace fichero
