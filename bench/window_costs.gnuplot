# kartini against the bare window and the hand-built one: start-up and memory, from the data that window_costs.py
# writes. gnuplot -e "data='FILE'; output='FILE.png'" bench/window_costs.gnuplot
set terminal pngcairo size 760,300 font "Liberation Sans,9"
set output output
set multiplot layout 1,2
set style data histogram
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set boxwidth 0.9
set grid ytics
set yrange [0:*]
set key below
set xtics nomirror

set title "Start-up (median)"
set ylabel "ms from exec"
plot "< grep -E '^(startup_ms|first_frame_ms) ' ".data \
       using 2:xtic(stringcolumn(1) eq "startup_ms" ? "window mapped" : "first frame") \
       title "kartini" lc rgb "#4060c0", \
     '' using 3 title "bare window" lc rgb "#a0a0a0", \
     '' using 4 title "bare + one label" lc rgb "#d0b070", \
     '' using 5 title "hand-built window" lc rgb "#60a060"

set title "Resident memory once idle (median)"
set ylabel "MB"
plot "< grep -E '^rss_kb ' ".data using ($2/1024):xtic("") title "kartini" lc rgb "#4060c0", \
     '' using ($3/1024) title "bare window" lc rgb "#a0a0a0", \
     '' using ($4/1024) title "bare + one label" lc rgb "#d0b070", \
     '' using ($5/1024) title "hand-built window" lc rgb "#60a060"
unset multiplot
