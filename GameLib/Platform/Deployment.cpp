/*
 * Builds the process's one deployment on first use and returns a reference.
 */
#include "GameLib/Platform/Deployment.h"

Deployment& Deployment::current() {
    static Deployment deployment;
    return deployment;
}
