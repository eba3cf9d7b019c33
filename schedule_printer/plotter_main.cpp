// plotter, the schedule printer: a console program without a window or console output, started with the path
// of the schedule file to print.
int main() { return 0; }
