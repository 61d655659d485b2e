/*
 * Runs the shared TariangularMatrix tests for uppertri.
 */
#include "triangular_matrix_cases.hpp"

namespace {

// Marks the items that hold 0 and take no draw; the other 5 + 4 + 3 + 2 + 1 = 15 match the draws
// in triangle_screen.
bool below_the_diagonal(int row, int column) { return row > column; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Uppertri, TriangularMatrix,
                         testing::Values(triangle_program{"uppertri", below_the_diagonal,
                                                          " 1 5 5 3 2\n"
                                                          " 0 2 8 1 8\n"
                                                          " 0 0 8 5 5\n"
                                                          " 0 0 0 6 8\n"
                                                          " 0 0 0 0 2\n"}));
