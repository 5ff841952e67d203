/* sum_field TABLE FIELD: prints the seconds that shapelib needs to sum a field, and the sum. */

#include <shapefil.h>
#include <stdio.h>
#include <time.h>

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

int main(int count, char** arguments) {
  const double start = now();
  DBFHandle table = count == 3 ? DBFOpen(arguments[1], "rb") : NULL;
  if (!table) return 1;
  const int field = DBFGetFieldIndex(table, arguments[2]);
  double sum = 0;
  for (int record = 0; record < DBFGetRecordCount(table); ++record) {
    sum += DBFReadDoubleAttribute(table, record, field);
  }
  DBFClose(table);
  printf("%f %.2f\n", now() - start, sum);
  return 0;
}
