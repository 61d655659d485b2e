#include "triangular_matrix_cases.hpp"

namespace {

bool above_the_diagonal(int row, int column) { return column > row; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Lowertri, TriangularMatrix,
                         testing::Values(triangle_program{"lowertri", above_the_diagonal,
                                                          " 1 0 0 0 0\n"
                                                          " 5 5 0 0 0\n"
                                                          " 3 2 2 0 0\n"
                                                          " 8 1 8 8 0\n"
                                                          " 5 5 6 8 2\n"}));
