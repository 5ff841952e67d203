# sqlite3 and shapelib, for the benchmarks of the tables.

testing bench || return 0
mkdir "$scratch/rivals"
in_background "$root/bench/rivals/serve.py" "$scratch/rivals"
export KRETO_RIVALS_FOLDER=$(windows_path "$scratch/rivals")
