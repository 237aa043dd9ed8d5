/*
 * Makes the result mail program that sends through `providerB`.
 */
#include "temp/results/messaging.h"

namespace fichero {

BatchProgram vamos2() {
    return resultMailProgram("vamos2", providerB);
}

} // namespace fichero
