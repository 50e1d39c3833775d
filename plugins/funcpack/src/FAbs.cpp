/*
 * Builds the node from its identity and one input.
 */
#include "FAbs.h"

FAbs::FAbs() : UnaryNode(Identity, 1, Inputs) {}
