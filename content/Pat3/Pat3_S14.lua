return gapped_chart {
    title = "Fill the chart",
    first = 51,
    last = 100,
    gaps = { 77, 60, 93, 54, 86, 68, 99, 81, 63, 72, 57, 90, 59, 88, 100, 66, 79, 52, 84, 61, 75, 97, 80, 95 },
}
